#pragma once
#include <string>

#include "engine/json/Reflect.h"

namespace wg {

// Damage statistics of one weapon skill over a run, for the result screen.
struct WeaponHurtData {
    std::string skillId;
    int startTime = 0;  // battle second when the skill was first gained
    int endTime = 0;    // battle second when it was removed; 0 while still held
    int endLv = 0;      // skill level when removed; 0 while still held
    int hurtValue = 0;

    void AddHurt(int hurt) { hurtValue += hurt; }
    // The level when removed; while held, `heldLv` (the hero's level of the
    // skill, 0 when it holds none), or 1 for a skill the hero no longer has.
    int EndLv(int heldLv) const;
    // Damage per second held, up to `battleTime` while still held. A skill
    // held for less than a second counts one second, so the rate stays finite.
    float PerHurt(int battleTime) const;

    ENG_REFLECT(WeaponHurtData, skillId, startTime, endTime, endLv, hurtValue)
};

}  // namespace wg
