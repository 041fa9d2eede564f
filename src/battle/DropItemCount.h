#pragma once
#include <string>
#include <vector>

#include "engine/json/Reflect.h"

namespace wg {

struct DropCountRate {
    int count = 0;  // items dropped
    float weight = 0.0f;
    ENG_REFLECT(DropCountRate, count, weight)
};

// One kind of loot of a monster: how many of `dropId` fall, drawn by weight.
struct DropItemCount {
    std::string dropId;  // a BattleItemConfig id
    std::vector<DropCountRate> countRateList;
    ENG_REFLECT(DropItemCount, dropId, countRateList)
};

}  // namespace wg
