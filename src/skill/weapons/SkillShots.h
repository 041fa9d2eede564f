#pragma once
// What the shooting skills share: whom an aim rule picks, and taking a
// pooled shot under the battle scene's effect layer.
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace wg {

class BaseSkill;
class Bullet;
class Entity;

// For a hero owner: the nearest monster, or a random one (also off screen);
// for a monster owner: the hero. Null when there is none.
Entity* NearestTarget(const BaseSkill& skill);
Entity* RandomTarget(const BaseSkill& skill);

// An object of the skill's pool, active, at `pos`; null when the skill has no
// pool yet or its pool yields none.
eng::GameObject* TakeShot(const BaseSkill& skill, eng::Vec3 pos);
// Hides a pooled shot and puts it back in `poolName` (destroyed without pools).
void PutBack(eng::GameObject& go, std::string_view poolName);
// The same, initialised as the skill's bullet; null also when the template
// carries no bullet (logged, the object goes back).
Bullet* TakeBullet(BaseSkill& skill, eng::Vec3 pos);

}  // namespace wg
