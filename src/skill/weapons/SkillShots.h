#pragma once
// Taking a skill's pooled shots and effects and putting them back: every
// weapon places what it fires through these, so a pool that yields nothing or
// a template without its component is handled in one place.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace wg {

class BaseSkill;
class Bullet;

// The battle scene's effect layer, where bullets and most effects live; null
// without a world.
eng::GameObject* EffectLayer();

// An object of the skill's pool, activated under `parent`; null when the
// skill has no pool yet or its pool yields none.
eng::GameObject* TakeShot(const BaseSkill& skill, eng::GameObject* parent);
// Hides a pooled shot and puts it back in `poolName` (destroyed without pools).
void PutBack(eng::GameObject& go, std::string_view poolName);

// The same, with its effect component; an object without one goes back to
// the pool (logged) and the shot is spent.
template <class Effect>
Effect* TakeEffect(const BaseSkill& skill, eng::GameObject* parent);
void ReturnWithoutEffect(const BaseSkill& skill, eng::GameObject& object);

// A bullet of the skill under the effect layer, at `pos`, initialised for the
// skill's owner; null when there is none (or no owner).
Bullet* TakeBullet(BaseSkill& skill, eng::Vec3 pos);

template <class Effect>
Effect* TakeEffect(const BaseSkill& skill, eng::GameObject* parent) {
    eng::GameObject* object = TakeShot(skill, parent);
    if (object == nullptr) return nullptr;
    if (Effect* effect = object->GetComponent<Effect>()) return effect;
    ReturnWithoutEffect(skill, *object);
    return nullptr;
}

}  // namespace wg
