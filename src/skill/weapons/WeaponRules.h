#pragma once
// Rules the area and summon weapons share: whom they aim at, how big their
// effects grow, and taking an effect from the skill's pool.
#include "engine/scene/GameObject.h"
#include "skill/SkillTargetType.h"

namespace wg {

class BaseSkill;
class Entity;

// The size factor of the skill's effects: 1 + AtkRangeUpPercent, or 1 when
// the skill ignores the range addition.
float RangeScale(const BaseSkill& skill);

// The enemy a placed effect aims at: the nearest enemy (also off screen) for
// NearestEnemy, a random one on screen for RandomEnemy, none for other rules.
// A monster's skills aim both at the hero. Null when there is none.
Entity* AimAtEnemy(const BaseSkill& skill, SkillTargetType rule);

// Whether the entity's box (its position, without one) is on screen.
bool IsInCamera(const Entity& entity);

// An object of the skill's pool, activated under `parent`; null when the
// skill has no pool yet or the pool yields none.
eng::GameObject* TakeEffectObject(const BaseSkill& skill, eng::GameObject* parent);

// The same, with its effect component; an object without one goes back to
// the pool (logged) and the shot is spent.
template <class Effect>
Effect* TakeEffect(const BaseSkill& skill, eng::GameObject* parent);

void ReturnWithoutEffect(const BaseSkill& skill, eng::GameObject& object);

template <class Effect>
Effect* TakeEffect(const BaseSkill& skill, eng::GameObject* parent) {
    eng::GameObject* object = TakeEffectObject(skill, parent);
    if (object == nullptr) return nullptr;
    if (Effect* effect = object->GetComponent<Effect>()) return effect;
    ReturnWithoutEffect(skill, *object);
    return nullptr;
}

}  // namespace wg
