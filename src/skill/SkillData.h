#pragma once
#include <string>

#include "engine/json/Reflect.h"

namespace wg {

// The account's standing with one skill.
struct SkillData {
    std::string id;
    bool hasPick = false;   // held in some battle: shown in the card collection
    bool isUnlock = false;  // may be offered at level-up
    ENG_REFLECT(SkillData, id, hasPick, isUnlock)
};

}  // namespace wg
