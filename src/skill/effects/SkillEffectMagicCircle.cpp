/*
 * Keeps a damage area on its owner for as long as its skill lasts. Init listens to the skill's
 * level-ups, resets the timers and stores a squared radius; OnEffectUpdate then advances lifetime,
 * rotation, entry cool-downs and the pulse, while LateUpdate places the circle. Entry hits and
 * pulse hits are independent, as the cool-down list limits only the former. Reaching removeInTime
 * asks the skill to remove itself and does not return the circle directly.
 */
#include "skill/effects/SkillEffectMagicCircle.h"

#include <algorithm>

#include "collision/QuadTreeColliderBox.h"
#include "engine/math/PortableMath.h"
#include "engine/scene/GameObject.h"
#include "entity/Entity.h"
#include "skill/BaseSkill.h"

namespace wg {

void SkillEffect_MagicCircle::Awake() {
    SkillEffect::Awake();
    templateScale_ = transform().localScale();
}

void SkillEffect_MagicCircle::Init(Entity& owner, BaseSkill& skill, std::string poolName) {
    // Comes before the new subscription, so a repeated Init leaves no listener on the previous
    // skill and no second one on the same skill.
    StopListeningToSkill();
    InitEffect(owner, skill, std::move(poolName));
    listenedSkill_ = skill;
    skill.OnLvUpEvent.AddListener(this, &SkillEffect_MagicCircle::OnLvUp);
    // A reused circle starts at its template's size again.
    transform().SetLocalScale(templateScale_);
    transform().SetPosition(owner.transform().position());
    const SkillConfig& config = skill.GetSkillConfig();
    lifeTime_ = 0.0f;
    needRemoveInTime_ = config.removeInTime > 0.0f;
    damageIntervalTime_ = 0.0f;
    needSyncMoveDirRotation_ = config.autoSyncMoveDirRotation;
    colliderEnterTimes_.clear();
    SetSide(colliderBox());
    UpdateRadius();
}

void SkillEffect_MagicCircle::OnLvUp(int /*lv*/) {
    const BaseSkill* s = skill();
    if (s == nullptr) return;
    // The scale is set from the total addition, not multiplied onto the current one, so level-ups
    // do not compound: an addition of 0.25 gives 1.25 however often this runs.
    const float range =
        s->GetSkillConfig().atkRangeUpAddition ? 1.0f + s->GetAllAdditionCount(AdditionType::AtkRangeUpPercent) : 1.0f;
    transform().SetLocalScale({range, range, range});
    UpdateRadius();
    // A level-up also starts the removeInTime period afresh.
    lifeTime_ = 0.0f;
}

void SkillEffect_MagicCircle::UpdateRadius() {
    const QuadTreeColliderBox* box = colliderBox();
    // Half the box's width, stored squared so that Pulse can compare squared lengths without a
    // root: a width of 4 gives 2, stored as 4.
    const float half = box != nullptr ? box->Size().x / 2.0f : 0.0f;
    radiusSqrt_ = half * half;
}

float SkillEffect_MagicCircle::EnterCoolDownOf(const Entity& entity) const {
    for (const EnterCoolDown& entry : colliderEnterTimes_) {
        if (entry.entity.Get() == &entity) return entry.left;
    }
    return 0.0f;
}

// Goes by its own handle, so the listener comes off the skill it was added to. Clearing the handle
// makes further calls do nothing, which lets Init, OnDisable and OnDestroy all call it.
void SkillEffect_MagicCircle::StopListeningToSkill() {
    if (BaseSkill* s = listenedSkill_.Get()) s->OnLvUpEvent.RemoveListener(this, &SkillEffect_MagicCircle::OnLvUp);
    listenedSkill_ = {};
}

void SkillEffect_MagicCircle::OnDisable() { StopListeningToSkill(); }

void SkillEffect_MagicCircle::OnDestroy() { StopListeningToSkill(); }

void SkillEffect_MagicCircle::LateUpdate() {
    // After every Update, so the circle sits on where its owner ended the frame.
    if (const Entity* o = owner(); o != nullptr && inUse()) transform().SetPosition(o->transform().position());
}

void SkillEffect_MagicCircle::OnEffectUpdate(float dt) {
    if (!BattleInPlay()) return;
    BaseSkill* s = skill();
    const SkillConfig& config = s->GetSkillConfig();
    if (needRemoveInTime_) {
        lifeTime_ += dt;
        if (lifeTime_ >= config.removeInTime) s->RemoveSelfDelay();
    }
    if (needSyncMoveDirRotation_) {
        if (const Entity* o = owner()) {
            const eng::Vec3 dir = o->GetLastMoveDir();
            transform().SetRotation(eng::math::RadToDeg(eng::math::Atan2(dir.y, dir.x)));
        }
    }
    StepEnterCoolDowns(dt);
    damageIntervalTime_ += dt;
    if (damageIntervalTime_ >= config.damageInterval) {
        // Restarts at zero and drops the excess: with an interval of 0.5 and frames of 0.2 the
        // pulse comes at 0.6, and one long frame gives a single pulse.
        damageIntervalTime_ = 0.0f;
        Pulse();
    }
}

void SkillEffect_MagicCircle::StepEnterCoolDowns(float dt) {
    for (EnterCoolDown& entry : colliderEnterTimes_) entry.left -= dt;
    std::erase_if(colliderEnterTimes_, [](const EnterCoolDown& entry) { return entry.left <= 0.0f || !entry.entity; });
}

void SkillEffect_MagicCircle::Pulse() {
    const QuadTreeColliderBox* box = colliderBox();
    if (box == nullptr) return;
    const eng::Vec2 centre = transform().position().xy();
    onDamageEnemyList_.clear();
    for (const ColliderContactSet::Contact& contact : box->InColliderBodies().Members()) {
        Entity* target = HitTargetOf(contact.box);
        if (target == nullptr) continue;
        // Touching the box is not enough, since its corners lie outside the circle: with a radius
        // of 2, a target offset by (1.5, 1.5) has a squared distance of 4.5, above 4, and is
        // spared.
        if ((target->transform().position().xy() - centre).SqrLength() <= radiusSqrt_)
            onDamageEnemyList_.emplace_back(target);
    }
    for (const eng::Handle<Entity>& handle : onDamageEnemyList_) {
        // Tested again because an earlier hit in this loop may have killed or removed a later
        // target.
        if (Entity* target = handle.Get(); target != nullptr && !target->IsDead()) Hit(*target, transform().position());
    }
}

void SkillEffect_MagicCircle::OnBoxEnter(QuadTreeColliderBox& /*own*/, QuadTreeColliderBox* other) {
    Entity* target = HitTargetOf(other);
    if (target == nullptr || EnterCoolDownOf(*target) > 0.0f) return;
    // Recorded before the hit, so an entry of the same entity raised during the damage call
    // already meets the cool-down.
    colliderEnterTimes_.push_back({eng::Handle<Entity>(target), kEnterCoolDown});
    Hit(*target, transform().position());
}

}  // namespace wg
