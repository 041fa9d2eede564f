#include "entity/BuffActions.h"

#include <any>

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "entity/Buff.h"
#include "entity/BuffConfig.h"
#include "entity/Enemy.h"

namespace wg {

namespace {

using EffectHandle = eng::Handle<eng::GameObject>;

}  // namespace

void BuffFrozenStart(Buff& buff, Entity& entity) {
    if (auto* enemy = dynamic_cast<Enemy*>(&entity)) enemy->OnFrozenStart(buff);
    eng::Handle<Buff> liveBuff(buff);
    eng::Handle<Entity> liveEntity(entity);
    buff.config().buffPrefab.Load([liveBuff, liveEntity](std::shared_ptr<const eng::Template> tmpl) {
        Buff* b = liveBuff.Get();
        Entity* e = liveEntity.Get();
        // A template that arrives after the freeze is over, or after its
        // monster is gone, would leave the ice on for good.
        if (tmpl == nullptr || b == nullptr || e == nullptr || b->IsBuffEnd()) return;
        eng::GameObject& effect = eng::Instantiate(*tmpl, &e->FrozenParent());
        effect.transform().SetLocalPosition({});
        b->SetParam(Buff::kEffectGoKey, EffectHandle(effect));
    });
}

void BuffFrozenEnd(Buff& buff, Entity& entity) {
    if (auto* enemy = dynamic_cast<Enemy*>(&entity)) enemy->OnFrozenEnd(buff);
    const std::any effect = buff.GetAndRemoveParam(Buff::kEffectGoKey);
    if (const auto* handle = std::any_cast<EffectHandle>(&effect)) {
        if (eng::GameObject* go = handle->Get()) eng::Destroy(*go);
    }
}

BuffAction BuffConfig::GetBuffStartAction() const { return type == BuffType::Frozen ? &BuffFrozenStart : nullptr; }

BuffAction BuffConfig::GetBuffEndAction() const { return type == BuffType::Frozen ? &BuffFrozenEnd : nullptr; }

BuffAction BuffConfig::GetBuffDestroyAction() const { return type == BuffType::Frozen ? &BuffFrozenEnd : nullptr; }

}  // namespace wg
