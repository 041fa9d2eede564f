/*
 * Adds up the stepped time and, from the limit on, asks for removal every step, which the base
 * queues once.
 */
#include "skill/PassiveSkill.h"

namespace wg {

void PassiveSkill::OnCreate() { needRemoveInTime_ = GetSkillConfig().removeInTime > 0.0f; }

void PassiveSkill::OnUpdate(float dt) {
    if (needRemoveInTime_) CheckLifeTime(dt);
}

void PassiveSkill::CheckLifeTime(float dt) {
    lifeTime_ += dt;
    if (lifeTime_ >= GetSkillConfig().removeInTime) RemoveSelfDelay();
}

}  // namespace wg
