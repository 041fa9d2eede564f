#pragma once
#include <string>

#include "engine/json/Reflect.h"

namespace wg {

// This weapon at its top level, with `needSkillId` owned, merges into `resultSkillId`.
struct SkillSynthesis {
    bool canSynthesis = false;
    std::string needSkillId;
    std::string resultSkillId;
    ENG_REFLECT(SkillSynthesis, canSynthesis, needSkillId, resultSkillId)
};

}  // namespace wg
