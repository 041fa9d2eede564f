#pragma once
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "types/AdditionCount.h"

namespace wg {

// A hero wake-up attribute. Super ones are legendary: shown with "传说:" and
// weighted separately when rolled.
struct AttributeAdditionCountConfig {
    std::string id;
    std::string desc;
    bool isSuper = false;
    std::vector<AdditionCount> additionCountList;  // lv as for heroes
    ENG_REFLECT(AttributeAdditionCountConfig, id, desc, isSuper, additionCountList)
};

}  // namespace wg
