#pragma once
#include <string>

#include "engine/json/Reflect.h"

namespace wg {

// A skill the hero holds, by config id, with its level.
struct SkillLv {
    std::string skillId;
    int lv = 0;
    ENG_REFLECT(SkillLv, skillId, lv)
};

}  // namespace wg
