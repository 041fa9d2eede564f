#pragma once
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"
#include "types/AdditionCount.h"

namespace wg {

// A permanent upgrade bought with coins; its top level is the length of `costList`.
struct PropConfig {
    std::string id;  // decimal number; screens sort by its value
    std::string propName;
    std::string desc;
    SpriteReference icon;
    std::vector<int> costList;  // entry L: base price from level L to L+1
    // The entries whose lv equals the prop's level are its whole contribution at that
    // level; they do not add up across levels.
    std::vector<AdditionCount> additionCountList;
    ENG_REFLECT(PropConfig, id, propName, desc, icon, costList, additionCountList)
};

}  // namespace wg
