/*
 * Runs the shield as a cycle: raised, then the invincible time, then the recharge. HideShield sets
 * both timers, OnUpdate runs them down one after the other, and ShowShield starts the cycle again.
 * The picture is a pooled object held by handle.
 */
#include "skill/weapons/SkillShield.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "entity/Entity.h"
#include "skill/bullet/FollowPlayer.h"
#include "skill/weapons/SkillShots.h"

namespace wg {

void Skill_Shield::OnCreateEnd() {
    Entity* holder = owner();
    if (holder == nullptr) return;
    eng::GameObject* go = TakeShot(*this, EffectLayer());
    if (go == nullptr) return;
    go->transform().SetLocalPosition({});
    // A shield on a monster stays on that monster, not on the hero.
    if (FollowPlayer* follow = go->GetComponent<FollowPlayer>()) follow->InitFollowEntity(*holder);
    shieldGo_ = go->handle();
    ShowShield();
}

void Skill_Shield::ShowShield() {
    hasShield_ = true;
    if (eng::GameObject* go = shieldGo_.Get()) go->SetActive(true);
    PlaySkillAudio(false);
}

void Skill_Shield::HideShield() {
    hasShield_ = false;
    if (eng::GameObject* go = shieldGo_.Get()) go->SetActive(false);
    const SkillConfig& config = GetSkillConfig();
    // The flat bonus is added before the percentage: 2 s with +1 s and +50 % gives (2 + 1) * 1.5 =
    // 4.5 s.
    invincibleTime_ = (config.invincibleTime + GetAllAdditionCount(AdditionType::LastTimeUp)) *
                      (1.0f + GetAllAdditionCount(AdditionType::LastTimeUpPercent));
    cdTime_ = (config.cd - GetAllAdditionCount(AdditionType::CDDec)) *
              (1.0f - GetAllAdditionCount(AdditionType::CDDecPercent));
}

void Skill_Shield::OnUpdate(float dt) {
    if (!createEndFlag()) return;
    OnUpdateFire(dt);
    if (hasShield_) return;
    if (invincibleTime_ > 0.0f) {
        invincibleTime_ -= dt;
        // The recharge does not run during the invincible time, and this frame's overshoot is not
        // taken off it.
        return;
    }
    cdTime_ -= dt;
    if (cdTime_ <= 0.0f) ShowShield();
}

void Skill_Shield::OnRemoveSkill() {
    BaseSkill::OnRemoveSkill();
    ReturnShieldGo();
}

void Skill_Shield::ReturnShieldGo() {
    hasShield_ = false;
    // Read before the reset empties the handle. A second call then finds null, so removal followed
    // by destruction puts the object back once.
    eng::GameObject* go = shieldGo_.Get();
    shieldGo_.Reset();
    if (go != nullptr) PutBack(*go, poolName());
}

}  // namespace wg
