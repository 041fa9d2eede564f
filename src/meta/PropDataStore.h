#pragma once
#include <string_view>
#include <vector>

#include "engine/json/Reflect.h"
#include "meta/PropData.h"

namespace wg {

inline constexpr std::string_view PropDataStoreKey = "PropData";

struct PropDataStore {
    std::vector<PropData> dataList;
    int totalCoin = 0;      // spent on upgrades since the last reset: the refund amount
    int upgradeCounts = 0;  // upgrades since the last reset, all props: drives the price rise
    ENG_REFLECT(PropDataStore, dataList, totalCoin, upgradeCounts)
};

}  // namespace wg
