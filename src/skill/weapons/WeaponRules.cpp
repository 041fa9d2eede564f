#include "skill/weapons/WeaponRules.h"

#include "collision/QuadTreeColliderBox.h"
#include "collision/RectOverlap.h"
#include "engine/core/Log.h"
#include "entity/Entity.h"
#include "framework/PoolManager.h"
#include "skill/BaseSkill.h"
#include "skill/ISkillWorld.h"

namespace wg {

float RangeScale(const BaseSkill& skill) {
    if (!skill.GetSkillConfig().atkRangeUpAddition) return 1.0f;
    return 1.0f + skill.GetAllAdditionCount(AdditionType::AtkRangeUpPercent);
}

Entity* AimAtEnemy(const BaseSkill& skill, SkillTargetType rule) {
    if (rule != SkillTargetType::NearestEnemy && rule != SkillTargetType::RandomEnemy) return nullptr;
    ISkillWorld* world = ISkillWorld::Current();
    const Entity* owner = skill.owner();
    if (world == nullptr || owner == nullptr) return nullptr;
    if (!owner->IsPlayer()) {
        Entity* hero = world->HeroEntity();
        return hero != nullptr && !hero->IsDead() ? hero : nullptr;
    }
    return rule == SkillTargetType::NearestEnemy ? world->GetNearestEnemy() : world->GetRandomEnemyInCamera();
}

bool IsInCamera(const Entity& entity) {
    const ISkillWorld* world = ISkillWorld::Current();
    if (world == nullptr) return false;
    const eng::Rect camera = world->CameraBound();
    QuadTreeColliderBox* box = entity.gameObject().GetComponent<QuadTreeColliderBox>();
    return box != nullptr ? RectsOverlap(box->UpdateAABBRect(), camera)
                          : camera.Contains(entity.transform().position().xy());
}

eng::GameObject* TakeEffectObject(const BaseSkill& skill, eng::GameObject* parent) {
    PoolManager* pools = PoolManager::Instance();
    if (pools == nullptr || skill.poolName().empty()) return nullptr;
    eng::GameObject* object = pools->GetPoolGo(skill.poolName(), parent);
    if (object != nullptr) object->SetActive(true);
    return object;
}

void ReturnWithoutEffect(const BaseSkill& skill, eng::GameObject& object) {
    eng::Log::Error("技能特效模板缺少特效组件, id: {}", skill.ID());
    if (PoolManager* pools = PoolManager::Instance()) pools->PutPoolGo(skill.poolName(), object);
}

}  // namespace wg
