#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "framework/TimeUtils.h"
#include "meta/HeroState.h"
#include "types/AdditionCount.h"

namespace wg {

// The player's progress with one hero.
struct HeroData {
    std::string id;
    HeroState state = HeroState::UnFind;
    std::int64_t findHeroTime = 0;                 // Unix seconds when found; 0 if never found that way
    std::vector<std::string> wakeUpAttributeList;  // wake-up attribute ids, in slot order

    DateTime FindHeroTime() const { return TimeUtils::TimeStampToLocalDateTime(findHeroTime); }
    // Whole seconds until the share timer unlocks the hero, never below 0; 0 unless the
    // hero waits in NeedUnlock with the Share unlock type.
    std::int64_t GetShareUnlockLeftTime() const;
    // The stat modifiers of every rolled attribute, sorted by battle level. Ids without a
    // config record add nothing.
    std::vector<AdditionCount> GetWakeUpAdditionCountList() const;

    ENG_REFLECT(HeroData, id, state, findHeroTime, wakeUpAttributeList)
};

}  // namespace wg
