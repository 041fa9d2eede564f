#pragma once
// Rules the weapons share: whom they aim at and how big their effects grow.
#include "skill/SkillTargetType.h"

namespace wg {

class BaseSkill;
class Entity;

// A bullet's homing target, for a hero owner the nearest monster or a random
// one (also off screen); for a monster owner the hero. Null when there is
// none or it is dead.
Entity* NearestTarget(const BaseSkill& skill);
Entity* RandomTarget(const BaseSkill& skill);

// The enemy a placed effect aims at: the nearest enemy (also off screen) for
// NearestEnemy, a random one on screen for RandomEnemy, none for other rules.
// A monster's skills aim both at the living hero. Null when there is none.
Entity* AimAtEnemy(const BaseSkill& skill, SkillTargetType rule);

// Whether the entity's box (its position, without one) is on screen.
bool IsInCamera(const Entity& entity);

// The size factor of the skill's effects: 1 + AtkRangeUpPercent, or 1 when
// the skill ignores the range addition.
float RangeScale(const BaseSkill& skill);

}  // namespace wg
