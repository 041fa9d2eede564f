/*
 * Plays a blast that hurts one target, with the box's enabled flag recording whether the hit is
 * still to be spent. Init arms the box and starts the animation, OnBoxEnter spends the hit, and
 * the finished animation leads to a coroutine that returns the effect and then ends skill and
 * bird.
 */
#include "skill/effects/SkillEffectBirdBoom.h"

#include "collision/QuadTreeColliderBox.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "entity/Entity.h"
#include "skill/BaseSkill.h"

namespace wg {

void SkillEffect_BirdBoom::Init(Entity& owner, BaseSkill& skill, std::string poolName) {
    InitEffect(owner, skill, std::move(poolName));
    hasPutPool_ = false;
    QuadTreeColliderBox* box = colliderBox();
    if (box != nullptr) box->SetEnabled(true);
    SetSide(box);
    PlayAnim(animName);
}

void SkillEffect_BirdBoom::OnEffectUpdate(float /*dt*/) {
    if (!hasPutPool_ && PlayedThrough(animator())) RecoverySelf();
}

void SkillEffect_BirdBoom::OnBoxEnter(QuadTreeColliderBox& own, QuadTreeColliderBox* other) {
    Entity* target = HitTargetOf(other);
    if (target == nullptr || !own.enabled()) return;
    // Switched off before the damage call, so an entry raised during the hit is turned away by the
    // enabled() test above.
    own.SetEnabled(false);
    Hit(*target, transform().position());
}

void SkillEffect_BirdBoom::RecoverySelf() {
    if (hasPutPool_) return;
    hasPutPool_ = true;
    if (QuadTreeColliderBox* box = colliderBox()) box->SetEnabled(false);
    StartCoroutine(RecoverAtEndOfFrame());
}

eng::Coroutine SkillEffect_BirdBoom::RecoverAtEndOfFrame() {
    co_await eng::EndOfFrame();
    // Weak local handles, resolved only after the return, so each step tests whether skill and
    // bird exist at that moment.
    const eng::Handle<BaseSkill> boomSkill(skill());
    const eng::Handle<Entity> bird(owner());
    ReturnToPool();
    if (BaseSkill* s = boomSkill.Get()) s->RemoveSelfDelay();
    if (Entity* b = bird.Get(); b != nullptr && !b->IsDead()) b->KillSelf();
}

}  // namespace wg
