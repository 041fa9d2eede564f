#pragma once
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
    ENG_REFLECT(HeroDataStore, dataList, probabilityUpCount, randomCount, useFirstProbabilityUp,
                showProbabilityUpBtn, lastBattleHeroId)
};

}  // namespace wg
