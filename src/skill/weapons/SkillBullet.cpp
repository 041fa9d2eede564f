/*
 * Runs a burst counter with its shot timer, and fires a plain bullet as the default shot. OnFire
 * hands ShotCount to StartBurst, which fires the first shot or all of them through NextShot;
 * Update calls NextShot for the delayed ones. NextShot lowers the count before the virtual Fire,
 * which is what makes ShotIndex and RemoveWhenEmpty correct inside it.
 */
#include "skill/weapons/SkillBullet.h"

#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "entity/Entity.h"
#include "skill/bullet/Bullet.h"
#include "skill/weapons/SkillShots.h"
#include "skill/weapons/WeaponRules.h"

namespace wg {

namespace {

// A shot due within this many seconds after the frame still fires in it, so
// that frame times summing to the interval in floats do not lose a frame.
constexpr float kDueTolerance = 1e-4f;

}  // namespace

int Skill_Bullet::ShotCount() const {
    // The addition is cut toward zero: 3 bullets with an addition of 1.9 make 4 shots.
    return GetSkillConfig().fireBulletCount + static_cast<int>(GetAllAdditionCount(AdditionType::BulletNumUp));
}

void Skill_Bullet::OnFire() { StartBurst(ShotCount()); }

void Skill_Bullet::StartBurst(int shots) {
    bulletCount_ = totalBulletCount_ = shots;
    fireIntervalTime_ = GetSkillConfig().fireInterval;
    // Stops the timer of a burst still running, also when the new one has no shots or fires them
    // all at once.
    bursting_ = false;
    if (shots > 1 && fireIntervalTime_ > 0.0f) {
        bursting_ = true;
        nextShotIn_ = fireIntervalTime_;
        burstFrame_ = eng::Runtime::Get().time().frameCount();
        NextShot();
        return;
    }
    while (bulletCount_ > 0) NextShot();
}

void Skill_Bullet::NextShot() {
    // The test sees the count before the decrement: with 1 left it stops the timer and leaves 0,
    // so Fire already finds the burst ended on its last shot.
    if (bulletCount_-- <= 1) bursting_ = false;
    Fire();
}

void Skill_Bullet::Update() {
    // The frame that began the burst has already passed when its time starts.
    if (!bursting_ || eng::Runtime::Get().time().frameCount() == burstFrame_) return;
    nextShotIn_ -= eng::Runtime::Get().time().deltaTime();
    while (bursting_ && nextShotIn_ <= kDueTolerance) {
        nextShotIn_ += fireIntervalTime_;
        NextShot();
    }
}

eng::Vec3 Skill_Bullet::OwnerDir() const {
    const Entity* holder = owner();
    const eng::Vec3 dir = holder != nullptr ? holder->GetLastMoveDir() : eng::Vec3{};
    // A zero vector cannot be normalized, so a missing owner or one without a direction gets
    // straight up.
    return dir.xy() == eng::Vec2{} ? eng::Vec3{0.0f, 1.0f, 0.0f} : eng::Vec3(dir.xy().Normalized());
}

void Skill_Bullet::RemoveWhenEmpty() {
    if (bulletCount_ > 0 || !GetSkillConfig().emptyBulletRemove) return;
    if (Entity* holder = owner()) holder->RemoveSkill(*this);
}

void Skill_Bullet::Fire() {
    const Entity* holder = owner();
    if (holder == nullptr) return;
    eng::Vec3 dir = OwnerDir();
    Entity* target = nullptr;
    // The enemy rules only set a target; dir stays the owner's direction and is given to the
    // bullet as well.
    switch (GetSkillConfig().targetType) {
        case SkillTargetType::PlayerUp: dir = {0.0f, 1.0f, 0.0f}; break;
        case SkillTargetType::NearestEnemy: target = NearestTarget(*this); break;
        case SkillTargetType::RandomEnemy: target = RandomTarget(*this); break;
        default: break;
    }
    eng::Vec3 start = holder->GetFirePos();
    if (const float r = GetSkillConfig().bulletUpDownRandomOffset; r > 0.0f) {
        // Perpendicular to the aim: a shot going right, (1, 0), shifts along (0, 1), and one going
        // up shifts sideways, by at most r either way.
        const eng::Vec2 side = eng::Vec2{-dir.y, dir.x}.Normalized();
        start += eng::Vec3(side * eng::Random::Shared().Range(-r, r));
    }
    Bullet* bullet = TakeBullet(*this, start);
    if (bullet == nullptr) return;
    bullet->SetMoveDir(dir);
    if (target != nullptr) bullet->SetMoveTarget(target);
    PlaySkillAudio(false);
    RemoveWhenEmpty();
}

}  // namespace wg
