#include "entity/BuffActions.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "entity/Buff.h"
#include "entity/BuffConfig.h"
#include "entity/Enemy.h"
#include "framework/PoolManager.h"

namespace wg {

namespace {

// The ice of every freeze comes from a pool named after its template: a
// crowd under a freezing weapon freezes and thaws monsters all the time, and
// an object built and destroyed for each would allocate per hit.
void PutIceOn(Buff& buff, Entity& entity, PoolManager& pools) {
    eng::GameObject& parent = entity.FrozenParent();
    eng::GameObject* ice = pools.GetPoolGo(buff.config().buffPrefab.address(), &parent);
    if (ice == nullptr) return;
    ice->SetParent(&parent);
    ice->transform().SetLocalPosition({});
    ice->SetActive(true);
    buff.SetEffect(*ice);
}

void ShowIce(Buff& buff, Entity& entity, std::shared_ptr<const eng::Template> tmpl) {
    if (PoolManager* pools = PoolManager::Instance()) {
        pools->InitPool(buff.config().buffPrefab.address(), std::move(tmpl), nullptr, 0, 0, 0);
        PutIceOn(buff, entity, *pools);
        return;
    }
    eng::GameObject& ice = eng::Instantiate(*tmpl, &entity.FrozenParent());
    ice.transform().SetLocalPosition({});
    buff.SetEffect(ice);
}

}  // namespace

void BuffFrozenStart(Buff& buff, Entity& entity) {
    if (auto* enemy = dynamic_cast<Enemy*>(&entity)) enemy->OnFrozenStart(buff);
    PoolManager* pools = PoolManager::Instance();
    if (pools != nullptr && pools->HasPool(buff.config().buffPrefab.address())) {
        PutIceOn(buff, entity, *pools);
        return;
    }
    eng::Handle<Buff> liveBuff(buff);
    eng::Handle<Entity> liveEntity(entity);
    const std::uint32_t use = buff.useCount();
    buff.config().buffPrefab.Load([liveBuff, liveEntity, use](std::shared_ptr<const eng::Template> tmpl) {
        Buff* b = liveBuff.Get();
        Entity* e = liveEntity.Get();
        // A template that arrives after the freeze is over (the buff may serve
        // another freeze by then), or after its monster is gone, would leave
        // the ice on for good.
        if (tmpl == nullptr || b == nullptr || e == nullptr || b->IsBuffEnd() || b->useCount() != use) return;
        ShowIce(*b, *e, std::move(tmpl));
    });
}

void BuffFrozenEnd(Buff& buff, Entity& entity) {
    if (auto* enemy = dynamic_cast<Enemy*>(&entity)) enemy->OnFrozenEnd(buff);
    eng::GameObject* ice = buff.TakeEffect();
    if (ice == nullptr) return;
    PoolManager* pools = PoolManager::Instance();
    const std::string& pool = buff.config().buffPrefab.address();
    if (pools == nullptr || !pools->HasPool(pool)) {
        eng::Destroy(*ice);
        return;
    }
    // Off the monster before it waits: a monster that dies takes its children along.
    ice->SetParent(nullptr);
    pools->PutPoolGo(pool, *ice);
}

BuffAction BuffConfig::GetBuffStartAction() const { return type == BuffType::Frozen ? &BuffFrozenStart : nullptr; }

BuffAction BuffConfig::GetBuffEndAction() const { return type == BuffType::Frozen ? &BuffFrozenEnd : nullptr; }

BuffAction BuffConfig::GetBuffDestroyAction() const { return type == BuffType::Frozen ? &BuffFrozenEnd : nullptr; }

}  // namespace wg
