/*
 * Fires single bullets round a clock face and can end itself after a set time. OnFire turns
 * clockNum_ into a direction, and OnUpdate runs the firing step before it ages the skill.
 */
#include "skill/weapons/SkillFrozen.h"

#include "entity/Entity.h"
#include "framework/VectorRotateUtil.h"
#include "skill/bullet/Bullet.h"
#include "skill/weapons/SkillShots.h"

namespace wg {

namespace {

constexpr int kClockHours = 12;
constexpr float kDegreesPerHour = 30.0f;

}  // namespace

void Skill_Frozen::OnCreate() {
    BaseSkill::OnCreate();
    lifeTime_ = 0.0f;
    needCheckRemoveInTime_ = GetSkillConfig().removeInTime > 0.0f;
}

void Skill_Frozen::OnFire() {
    const Entity* holder = owner();
    if (holder == nullptr) return;
    Bullet* bullet = TakeBullet(*this, holder->GetFirePos());
    if (bullet == nullptr) return;
    PlaySkillAudio(false);
    // Hour 3 gives -90, which turns straight up to the right.
    const float angle = -static_cast<float>(clockNum_) * kDegreesPerHour;
    bullet->SetMoveDir(eng::Vec3(VectorRotateUtil::RotateRound(eng::Vec2{0.0f, 1.0f}, angle)));
    // Reached only when a bullet was taken, so a failed shot keeps its hour; 11 wraps to 0,
    // straight up.
    clockNum_ = (clockNum_ + 1) % kClockHours;
}

void Skill_Frozen::OnUpdate(float dt) {
    if (!createEndFlag()) return;
    OnUpdateFire(dt);
    if (!needCheckRemoveInTime_) return;
    lifeTime_ += dt;
    if (lifeTime_ >= GetSkillConfig().removeInTime) RemoveSelfDelay();
}

}  // namespace wg
