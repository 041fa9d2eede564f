/*
 * Fires a burst whose shots fan out from a single aim. OnFire resets both side angles and picks
 * the starting side, AimBurst fixes moveDir_, and StartBurst then drives Fire, which uses the
 * current side's angle and steps it for the next shot. The aim is not renewed between shots, so
 * delayed ones keep to the fan even if the target moves.
 */
#include "skill/weapons/SkillBulletAngle.h"

#include "engine/scene/Transform.h"
#include "entity/Entity.h"
#include "framework/VectorRotateUtil.h"
#include "skill/bullet/Bullet.h"
#include "skill/weapons/SkillShots.h"
#include "skill/weapons/WeaponRules.h"

namespace wg {

bool Skill_BulletAngle::AimBurst() {
    const Entity* holder = owner();
    if (holder == nullptr) return false;
    const Entity* target = nullptr;
    switch (GetSkillConfig().targetType) {
        case SkillTargetType::RandomEnemy: target = RandomTarget(*this); break;
        case SkillTargetType::NearestEnemy: target = NearestTarget(*this); break;
        case SkillTargetType::OwnerDir: break;
        case SkillTargetType::PlayerUp: moveDir_ = {0.0f, 1.0f, 0.0f}; return true;
        default: return false;
    }
    const eng::Vec2 towards =
        target != nullptr ? (target->transform().position() - holder->transform().position()).xy() : eng::Vec2{};
    // No target, or one exactly on the holder's spot, leaves a zero vector with no direction to
    // normalize, so the owner's direction stands in.
    moveDir_ = towards == eng::Vec2{} ? OwnerDir() : eng::Vec3(towards.Normalized());
    return true;
}

void Skill_BulletAngle::OnFire() {
    const Entity* holder = owner();
    const float fireAngle = GetSkillConfig().fireAngle;
    const bool faceRight = holder == nullptr || holder->IsFaceRight();
    // The first shot leans to the facing side: +fireAngle facing right, -fireAngle facing left.
    isRightAngle_ = !faceRight;
    leftAngle_ = faceRight ? fireAngle : 0.0f;
    rightAngle_ = faceRight ? 0.0f : -fireAngle;
    if (!AimBurst()) return;
    const int shots = ShotCount();
    if (shots > 0) StartBurst(shots);
}

void Skill_BulletAngle::Fire() {
    const Entity* holder = owner();
    if (holder == nullptr) return;
    const float angle = isRightAngle_ ? rightAngle_ : leftAngle_;
    const float step = GetSkillConfig().fireAngle;
    // With 15 degrees facing right, symmetrical shots turn +15, 0, +30, -15 and one-sided ones
    // +15, +30, +45. The step comes before the bullet is taken, so a shot that gets none leaves a
    // gap and the later shots keep their angles.
    if (GetSkillConfig().isSymmetricalAngle) {
        if (isRightAngle_)
            rightAngle_ -= step;
        else
            leftAngle_ += step;
        isRightAngle_ = !isRightAngle_;
    } else if (isRightAngle_) {
        rightAngle_ -= step;
    } else {
        leftAngle_ += step;
    }
    Bullet* bullet = TakeBullet(*this, holder->GetFirePos());
    if (bullet == nullptr) return;
    bullet->SetMoveDir(eng::Vec3(VectorRotateUtil::RotateRound(moveDir_.xy(), angle)));
    PlaySkillAudio(false);
    RemoveWhenEmpty();
}

}  // namespace wg
