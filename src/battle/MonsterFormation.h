#pragma once
// The shape of a formation, authored as a component on a formation template.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class Template;
}

namespace wg {

class MonsterFormation : public eng::Component {
public:
    std::vector<std::string> monsterIds;
    // Member offsets from the anchor; the first also sets the common walking direction.
    std::vector<eng::Vec3> posList;
    ENG_REFLECT(MonsterFormation, monsterIds, posList)
};

// Reads the MonsterFormation authored on the root of a formation template into
// `into`; false, and nothing logged, when the root carries none.
bool ReadMonsterFormation(const eng::Template& formation, MonsterFormation& into);

// The member offsets authored on the root of a formation template; empty (and
// logged) when the root carries no MonsterFormation.
std::optional<std::vector<eng::Vec3>> ReadFormationOffsets(const eng::Template& formation);

}  // namespace wg
