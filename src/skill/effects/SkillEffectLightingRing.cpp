/*
 * Runs a flash on a countdown that Init loads from the skill's config and that only frames in play
 * reduce.
 */
#include "skill/effects/SkillEffectLightingRing.h"

#include "collision/QuadTreeColliderBox.h"
#include "engine/scene/GameObject.h"
#include "entity/Entity.h"
#include "skill/BaseSkill.h"

namespace wg {

void SkillEffect_LightingRing::Init(Entity& own, BaseSkill& skill, std::string poolName) {
    InitEffect(own, skill, std::move(poolName));
    SetSide(colliderBox());
    lifeLeft_ = skill.GetSkillConfig().recoveryDuration;
}

void SkillEffect_LightingRing::OnEffectUpdate(float dt) {
    if (!BattleInPlay()) return;
    // A lifetime of 0.5 with frames of 0.2 gives 0.3, 0.1, then -0.1, so the third frame returns
    // the flash.
    lifeLeft_ -= dt;
    if (lifeLeft_ <= 0.0f) ReturnToPool();
}

void SkillEffect_LightingRing::OnBoxEnter(QuadTreeColliderBox& /*own*/, QuadTreeColliderBox* other) {
    if (Entity* target = HitTargetOf(other)) Hit(*target, transform().position());
}

}  // namespace wg
