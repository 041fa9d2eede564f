/*
 * Ties a lash to its animation: Init starts it, and the frame step returns the effect once it has
 * played through, whether or not the battle is in play.
 */
#include "skill/effects/SkillEffectWhip.h"

#include "collision/QuadTreeColliderBox.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "entity/Entity.h"

namespace wg {

void SkillEffect_Whip::Awake() {
    SkillEffect::Awake();
    // Read once in Awake, so scaling done for one lash does not carry into the stored value.
    templateScale_ = transform().localScale();
}

void SkillEffect_Whip::Init(Entity& own, BaseSkill& skill, std::string poolName) {
    InitEffect(own, skill, std::move(poolName));
    SetSide(colliderBox());
    PlayAnim(animName);
}

void SkillEffect_Whip::OnEffectUpdate(float /*dt*/) {
    if (PlayedThrough(animator())) ReturnToPool();
}

void SkillEffect_Whip::OnBoxEnter(QuadTreeColliderBox& /*own*/, QuadTreeColliderBox* other) {
    if (Entity* target = HitTargetOf(other)) Hit(*target, transform().position());
}

}  // namespace wg
