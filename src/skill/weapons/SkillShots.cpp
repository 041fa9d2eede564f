/*
 * Moves a skill's objects between its pool and the scene: TakeShot takes one out and activates it,
 * PutBack hides it and returns it. TakeBullet adds the position and the initialisation. Callers
 * must expect null from the taking functions.
 */
#include "skill/weapons/SkillShots.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "entity/Entity.h"
#include "framework/PoolManager.h"
#include "skill/BaseSkill.h"
#include "skill/ISkillWorld.h"
#include "skill/bullet/Bullet.h"

namespace wg {

eng::GameObject* EffectLayer() {
    ISkillWorld* world = ISkillWorld::Current();
    return world != nullptr ? world->EffectLayer() : nullptr;
}

eng::GameObject* TakeShot(const BaseSkill& skill, eng::GameObject* parent) {
    PoolManager* pools = PoolManager::Instance();
    if (pools == nullptr || skill.poolName().empty()) return nullptr;
    eng::GameObject* go = pools->GetPoolGo(skill.poolName(), parent);
    if (go != nullptr) go->SetActive(true);
    return go;
}

void PutBack(eng::GameObject& go, std::string_view poolName) {
    go.SetActive(false);
    if (PoolManager* pools = PoolManager::Instance())
        pools->PutPoolGo(poolName, go);
    else
        eng::Destroy(go);
}

void ReturnWithoutEffect(const BaseSkill& skill, eng::GameObject& object) {
    eng::Log::Error("技能特效模板缺少特效组件, id: {}", skill.ID());
    // TakeShot has already activated the object, so dropping it here would leave it in the scene
    // and out of the pool.
    PutBack(object, skill.poolName());
}

Bullet* TakeBullet(BaseSkill& skill, eng::Vec3 pos) {
    Entity* owner = skill.owner();
    // Tested before the pool is touched, so a missing owner leaves no activated bullet behind.
    if (owner == nullptr) return nullptr;
    Bullet* bullet = TakeEffect<Bullet>(skill, EffectLayer());
    if (bullet == nullptr) return nullptr;
    bullet->transform().SetPosition(pos);
    bullet->Init(*owner, skill, skill.poolName());
    return bullet;
}

}  // namespace wg
