#pragma once
#include "engine/core/Math.h"

namespace wg {

class BaseSkill;
class Entity;

// One hit, built by the hitting skill, bullet or effect and handed to the
// target's OnDamage. The pointers are valid for that call only: keep a handle
// to hold on to either.
struct HitResult {
    Entity* triggerEntity = nullptr;  // the hitter's owner
    BaseSkill* hitSkill = nullptr;    // null for contact hits
    int damage = 0;
    eng::Vec3 hitDir;           // unit direction from the hitter to the target
    float hitForce = 0.0f;      // knock-back force before the target's mass
    float hitForceTime = 0.0f;  // seconds
};

}  // namespace wg
