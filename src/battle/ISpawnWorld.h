#pragma once
// The battle world as the spawn schedule sees it: where the hero and the
// camera are, how the map is bounded, which monsters live, and where to put
// new monsters and items. The battle scene provides it; tests build a small one.
#include <vector>

#include "battle/SpawnRequest.h"
#include "battle/SpawnZones.h"
#include "engine/core/Math.h"

namespace wg {

class ISpawnWorld {
public:
    virtual ~ISpawnWorld() = default;

    virtual eng::Vec3 HeroPosition() const = 0;
    // The camera's world rectangle.
    virtual eng::Rect CameraBound() const = 0;
    virtual SpawnMapBounds MapBounds() const = 0;
    // Every live enemy, wherever it is.
    virtual int LiveEnemyCount() const = 0;
    // Positions of the live enemies, after removals made since the last flush.
    virtual std::vector<eng::Vec2> EnemyPositions() = 0;

    virtual void CreateMonster(const MonsterSpawnRequest& request) = 0;
    virtual void DropBattleItem(const BattleItemDropRequest& request) = 0;

protected:
    ISpawnWorld() = default;
    ISpawnWorld(const ISpawnWorld&) = default;
    ISpawnWorld& operator=(const ISpawnWorld&) = default;
};

}  // namespace wg
