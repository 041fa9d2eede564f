#pragma once
#include <string>
#include <vector>

#include "engine/json/Reflect.h"

namespace wg {

struct BattleRandomItemElementConfig {
    std::string battleItemId;  // empty: this draw gives nothing
    float weight = 0.0f;
    ENG_REFLECT(BattleRandomItemElementConfig, battleItemId, weight)
};

// A weighted table of pickups; an empty list draws nothing.
struct BattleRandomItemConfig {
    std::vector<BattleRandomItemElementConfig> randomItemElementList;
    ENG_REFLECT(BattleRandomItemConfig, randomItemElementList)
};

}  // namespace wg
