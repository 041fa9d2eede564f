#pragma once
// The battle scene as the battle run sees it: the hero, floating numbers, and
// the steps of the boss door. The scene attaches itself to the run
// (BattleManager::SetBattleWorld) and detaches before it is destroyed.
#include <string_view>

#include "battle/HpDecNumType.h"
#include "battle/IBattleHero.h"
#include "engine/core/Math.h"

namespace wg {

class IBattleWorld {
public:
    virtual ~IBattleWorld() = default;

    virtual IBattleHero& Hero() = 0;
    virtual void ShowHpDecNum(eng::Vec3 pos, HpDecNumType type, int num) = 0;

    // Boss door: the arena replaces the ground, the field is cleared and the
    // arena's one-off entry spawns.
    virtual void CreateBossMap(std::string_view bossMapId) = 0;
    virtual void RemoveAllEnemy() = 0;
    virtual void UpdateCameraBound() = 0;
    virtual void SetBoundSize(bool hasXBound, bool hasYBound) = 0;
    virtual void CreateOnceSpawnById(std::string_view onceSpawnId) = 0;

protected:
    IBattleWorld() = default;
    IBattleWorld(const IBattleWorld&) = default;
    IBattleWorld& operator=(const IBattleWorld&) = default;
};

}  // namespace wg
