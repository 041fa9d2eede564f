#pragma once
#include <string>

#include "engine/json/Reflect.h"

namespace wg {

struct PropData {
    std::string id;
    int lv = 0;  // 0: not bought
    ENG_REFLECT(PropData, id, lv)
};

}  // namespace wg
