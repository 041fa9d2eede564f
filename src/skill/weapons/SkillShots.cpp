#include "skill/weapons/SkillShots.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "entity/Entity.h"
#include "framework/PoolManager.h"
#include "skill/BaseSkill.h"
#include "skill/ISkillWorld.h"
#include "skill/bullet/Bullet.h"

namespace wg {

namespace {

Entity* HeroOrPick(const BaseSkill& skill, Entity* (ISkillWorld::*pick)()) {
    ISkillWorld* world = ISkillWorld::Current();
    const Entity* owner = skill.owner();
    if (world == nullptr || owner == nullptr) return nullptr;
    Entity* target = owner->IsPlayer() ? (world->*pick)() : world->HeroEntity();
    return target != nullptr && !target->IsDead() ? target : nullptr;
}

}  // namespace

Entity* NearestTarget(const BaseSkill& skill) { return HeroOrPick(skill, &ISkillWorld::GetNearestEnemy); }

Entity* RandomTarget(const BaseSkill& skill) { return HeroOrPick(skill, &ISkillWorld::GetRandomEnemy); }

eng::GameObject* TakeShot(const BaseSkill& skill, eng::Vec3 pos) {
    PoolManager* pools = PoolManager::Instance();
    ISkillWorld* world = ISkillWorld::Current();
    if (pools == nullptr || skill.poolName().empty()) return nullptr;
    eng::GameObject* go = pools->GetPoolGo(skill.poolName(), world != nullptr ? world->EffectLayer() : nullptr);
    if (go == nullptr) return nullptr;
    go->SetActive(true);
    go->transform().SetPosition(pos);
    return go;
}

void PutBack(eng::GameObject& go, std::string_view poolName) {
    go.SetActive(false);
    if (PoolManager* pools = PoolManager::Instance())
        pools->PutPoolGo(poolName, go);
    else
        eng::Destroy(go);
}

Bullet* TakeBullet(BaseSkill& skill, eng::Vec3 pos) {
    Entity* owner = skill.owner();
    if (owner == nullptr) return nullptr;
    eng::GameObject* go = TakeShot(skill, pos);
    if (go == nullptr) return nullptr;
    Bullet* bullet = go->GetComponent<Bullet>();
    if (bullet == nullptr) {
        eng::Log::Error("技能子弹模板缺少子弹组件, id: {}", skill.ID());
        PutBack(*go, skill.poolName());
        return nullptr;
    }
    bullet->Init(*owner, skill, skill.poolName());
    return bullet;
}

}  // namespace wg
