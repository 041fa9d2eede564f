/*
 * Fills in the figures of a still-held skill from the caller's current level and time, as its
 * stored end values are 0.
 */
#include "battle/WeaponHurtData.h"

#include <algorithm>

namespace wg {

int WeaponHurtData::EndLv(int heldLv) const {
    if (endLv != 0) return endLv;
    return heldLv > 0 ? heldLv : 1;
}

float WeaponHurtData::PerHurt(int battleTime) const {
    const int until = endTime != 0 ? endTime : battleTime;
    return static_cast<float>(hurtValue) / static_cast<float>(std::max(1, until - startTime));
}

}  // namespace wg
