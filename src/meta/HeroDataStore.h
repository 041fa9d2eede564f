#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Reflect.h"
#include "meta/HeroData.h"

namespace wg {

inline constexpr std::string_view HeroDataStoreKey = "HeroData";

struct HeroDataStore {
    std::vector<HeroData> dataList;
    int probabilityUpCount = 0;  // rolls left with raised super-attribute weight
    int randomCount = 0;         // rolls since the probability-up offer was last taken
    bool useFirstProbabilityUp = false;
    bool showProbabilityUpBtn = false;
    // Empty in a new store; the manager falls back to hero "1".
    std::string lastBattleHeroId;
    ENG_REFLECT(HeroDataStore, dataList, probabilityUpCount, randomCount, useFirstProbabilityUp, showProbabilityUpBtn,
                lastBattleHeroId)
};

// Brings a loaded store back into the shapes the game writes: one record per
// non-empty hero id (the first wins), known states only (an unknown value below the
// range reads as UnFind, above it as WakeUp, so progress never goes backwards), find
// times not after `now`, at most the shown number of distinct wake-up attributes,
// and counters not below 0. Returns whether anything changed.
bool RepairLoadedHeroDataStore(HeroDataStore& store, std::int64_t now);

}  // namespace wg
