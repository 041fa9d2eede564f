#pragma once
#include <string>
#include <vector>

#include "engine/json/Reflect.h"

namespace wg {

struct SuperWeaponItemConfig {
    std::string skillId;
    bool needWatchAd = false;  // taking it costs a rewarded video
    ENG_REFLECT(SuperWeaponItemConfig, skillId, needWatchAd)
};

// The super weapons a new player may try at the start of a battle.
struct SuperWeaponTestConfig {
    std::vector<SuperWeaponItemConfig> itemConfigList;
    ENG_REFLECT(SuperWeaponTestConfig, itemConfigList)
};

}  // namespace wg
