#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Reflect.h"

namespace wg {

// The shape of a formation, carried by a formation template.
struct MonsterFormation {
    std::vector<std::string> monsterIds;
    // Member offsets from the anchor; the first also sets the common walking direction.
    std::vector<eng::Vec3> posList;
    ENG_REFLECT(MonsterFormation, monsterIds, posList)
};

}  // namespace wg
