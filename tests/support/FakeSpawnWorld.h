#pragma once
// A battle world for the spawn schedule: a hero, a camera rectangle, map
// bounds and a list of live enemies, noting every spawn request it receives.
#include <functional>
#include <vector>

#include "battle/ISpawnWorld.h"

namespace test {

class FakeSpawnWorld final : public wg::ISpawnWorld {
public:
    eng::Vec3 HeroPosition() const override { return hero; }
    eng::Rect CameraBound() const override { return camera; }
    wg::SpawnMapBounds MapBounds() const override { return bounds; }
    int LiveEnemyCount() const override { return liveEnemies >= 0 ? liveEnemies : static_cast<int>(enemies.size()); }
    std::vector<eng::Vec2> EnemyPositions() override { return enemies; }
    void CreateMonster(const wg::MonsterSpawnRequest& request) override {
        monsters.push_back(request);
        if (onMonster) onMonster(request);
    }
    void DropBattleItem(const wg::BattleItemDropRequest& request) override { items.push_back(request); }

    eng::Vec3 hero;
    // A 10 x 16 view centred on the origin.
    eng::Rect camera{-5.0f, -8.0f, 10.0f, 16.0f};
    wg::SpawnMapBounds bounds;
    std::vector<eng::Vec2> enemies;
    int liveEnemies = -1;  // -1: as many as `enemies` holds
    std::vector<wg::MonsterSpawnRequest> monsters;
    std::vector<wg::BattleItemDropRequest> items;
    std::function<void(const wg::MonsterSpawnRequest&)> onMonster;
};

}  // namespace test
