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
    ENG_REFLECT(WeaponHurtData, skillId, startTime, endTime, endLv, hurtValue)
};

}  // namespace wg
