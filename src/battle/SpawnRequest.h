#pragma once
// What the spawn schedule asks the battle world to create.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace wg {

struct MonsterSpawnRequest {
    std::string monsterId;
    eng::Vec3 pos;
    // A fixed walking direction (unit vector) for formation members that keep
    // one; empty for monsters that walk by their own rule.
    std::optional<eng::Vec2> moveDir;
};

struct BattleItemDropRequest {
    std::string itemId;
    eng::Vec3 pos;
    int count = 1;
    int value = 0;  // 0: the item's own value rule
};

}  // namespace wg
