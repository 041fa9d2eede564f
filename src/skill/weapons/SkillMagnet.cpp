#include "skill/weapons/SkillMagnet.h"

#include "collision/QuadTreeColliderBox.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "entity/BattleItem.h"
#include "entity/Entity.h"
#include "skill/bullet/FollowPlayer.h"
#include "skill/weapons/SkillShots.h"

namespace wg {

void Skill_Magnet::OnCreate() {
    BaseSkill::OnCreate();
    lifeTime_ = GetSkillConfig().removeInTime;
    // The box sits on the skill's node, a child of the owner at its position,
    // so it follows the owner and goes with the skill.
    QuadTreeColliderBox& box = gameObject().AddComponent<QuadTreeColliderBox>();
    const float side = 1.0f + GetAllAdditionCount(AdditionType::PickDistanceUpPercent);
    box.size = {side, side};
    box.colliderTag.emplace_back(BattleItem::kMagnetTag);
    box.SetColliderLayerEnum(ColliderLayerEnum::PlayerItemCheck);
    colliderBox_ = box;
    CreateEnd();
}

void Skill_Magnet::OnCreateEnd() {
    // Runs twice: once from OnCreate, once when the template has loaded.
    Entity* holder = owner();
    if (fieldGo_.Get() != nullptr || holder == nullptr) return;
    eng::GameObject* go = TakeShot(*this, EffectLayer());
    if (go == nullptr) return;
    go->transform().SetLocalPosition({});
    if (FollowPlayer* follow = go->GetComponent<FollowPlayer>()) follow->InitFollowEntity(*holder);
    fieldGo_ = go->handle();
}

void Skill_Magnet::OnRemoveSkill() {
    BaseSkill::OnRemoveSkill();
    ReturnField();
}

void Skill_Magnet::ReturnField() {
    eng::GameObject* go = fieldGo_.Get();
    fieldGo_.Reset();
    if (go != nullptr) PutBack(*go, poolName());
}

void Skill_Magnet::OnLvUp() { lifeTime_ = GetSkillConfig().removeInTime; }

void Skill_Magnet::OnUpdate(float dt) {
    if (!createEndFlag()) return;
    lifeTime_ -= dt;
    if (lifeTime_ > 0.0f) return;
    if (QuadTreeColliderBox* box = colliderBox_.Get()) box->SetEnabled(false);
    RemoveSelfDelay();
}

}  // namespace wg
