/*
 * Carries a pooled effect through one use: InitEffect ties it to an owner, a skill and a pool and
 * marks it in use, Update then passes each frame to OnEffectUpdate, and ReturnToPool ends the use.
 * The object can outlive many uses, so inUse_ gates the cycle: box events, frame steps and returns
 * do nothing while it is false. InitEffect has to run before SetSide, which reads the side stored
 * there.
 */
#include "skill/effects/SkillEffect.h"

#include <cassert>

#include "battle/BattleManager.h"
#include "collision/QuadTreeColliderBox.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "entity/Entity.h"
#include "framework/PoolManager.h"
#include "skill/BaseSkill.h"

namespace wg {

Entity* SkillEffect::HitTargetOf(const QuadTreeColliderBox* other) {
    if (other == nullptr) return nullptr;
    Entity* target = other->gameObject().GetComponent<Entity>();
    return target != nullptr && !target->IsDead() ? target : nullptr;
}

void SkillEffect::Awake() {
    colliderBox_ = gameObject().GetComponentInChildren<QuadTreeColliderBox>(true);
    anim_ = gameObject().GetComponentInChildren<eng::Animator>(true);
    ListenForEnter(colliderBox_.Get());
}

void SkillEffect::PlayAnim(std::string_view state) const {
    if (eng::Animator* a = anim_.Get()) a->Play(state, true);
}

void SkillEffect::InitEffect(Entity& owner, BaseSkill& skill, std::string poolName) {
    owner_ = owner;
    skill_ = skill;
    poolName_ = std::move(poolName);
    // The side is kept as a plain flag, so SetSide does not depend on the owner handle still
    // resolving.
    ownerIsPlayer_ = owner.IsPlayer();
    inUse_ = true;
}

void SkillEffect::SetSide(QuadTreeColliderBox* box) const {
    if (box == nullptr) return;
    box->SetColliderLayerEnum(ownerIsPlayer_ ? ColliderLayerEnum::PlayerEffect : ColliderLayerEnum::EnemyEffect);
}

void SkillEffect::Hit(Entity& target, eng::Vec3 from) {
    BaseSkill* hitter = skill_.Get();
    if (hitter == nullptr) return;
    target.OnDamage(hitter->CreateHitResult(from, target.transform().position()));
}

void SkillEffect::ReturnToPool() {
    if (!inUse_) return;
    // Cleared before the hand-over, so a second call in the same use, or a box event raised
    // meanwhile, finds the effect already out of use.
    inUse_ = false;
    PoolManager* pools = PoolManager::Instance();
    if (pools != nullptr && !poolName_.empty()) {
        pools->PutPoolGo(poolName_, gameObject());
    } else {
        eng::Destroy(gameObject());
    }
}

bool SkillEffect::PlayedThrough(const eng::Animator* anim) {
    // An animator without clips counts as still playing, whatever its time.
    return anim == nullptr || (anim->HasClips() && anim->NormalizedTime() >= 1.0f);
}

bool SkillEffect::BattleInPlay() {
    const BattleManager* battle = BattleManager::Instance();
    return battle != nullptr && battle->IsInPlay();
}

bool SkillEffect::ReturnIfOrphaned() {
    if (skill_) return false;
    ReturnToPool();
    return true;
}

void SkillEffect::ListenForEnter(QuadTreeColliderBox* box) {
    if (box == nullptr) return;
    assert(listenedCount_ < kMaxBoxes && "an effect listens to at most kMaxBoxes boxes: raise kMaxBoxes");
    const eng::Handle<QuadTreeColliderBox> own(box);
    listened_[listenedCount_++] = box->OnColliderEnterEvent.Subscribe([this, own](QuadTreeColliderBox* const& other) {
        QuadTreeColliderBox* self = own.Get();
        if (self != nullptr && inUse_) OnBoxEnter(*self, other);
    });
}

void SkillEffect::Update() {
    // The orphan check comes first, so OnEffectUpdate starts with a skill() that is not null.
    if (!inUse_ || ReturnIfOrphaned()) return;
    OnEffectUpdate(eng::Runtime::Get().time().deltaTime());
}

}  // namespace wg
