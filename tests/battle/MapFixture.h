#pragma once
// A small battle world for the map: two layers, a hero position and a camera
// view of 10 x 16 units centred on the hero, cell templates in memory, and the
// config records the test adds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/IMapWorld.h"
#include "battle/LevelMapConfig.h"
#include "battle/MapManager.h"
#include "config/ConfigManager.h"
#include "engine/core/Vec2Int.h"
#include "support/TestSupport.h"

namespace test {

class MapWorld : public wg::IMapWorld {
public:
    eng::GameObject* background = nullptr;
    eng::GameObject* entities = nullptr;
    eng::Vec2 hero;
    eng::Vec2 viewSize{10.0f, 16.0f};
    bool inPlay = true;
    eng::Vec3 gridSize;
    eng::Color clearColor;

    eng::GameObject& BackgroundLayer() override { return *background; }
    eng::GameObject& EntityLayer() override { return *entities; }
    eng::Vec3 HeroPosition() const override { return eng::Vec3(hero); }
    eng::Rect CameraBound() const override {
        return {hero.x - viewSize.x / 2, hero.y - viewSize.y / 2, viewSize.x, viewSize.y};
    }
    bool IsInPlay() const override { return inPlay; }
    void SetGroundLook(eng::Vec3 grid, eng::Color clear) override {
        gridSize = grid;
        clearColor = clear;
    }
};

class MapTest : public RuntimeTest {
protected:
    MapTest();

    // Adds a map record written as JSON; cells are 20 x 20 unless it says otherwise.
    void AddMap(const std::string& recordJson);
    // Adds a config record of `kind` written as JSON.
    void AddConfig(std::string_view kind, const std::string& recordJson);
    // InitLevelConfig on the record `id`.
    void Init(const std::string& id = "1");
    // Puts the hero at `pos` and runs one frame.
    void MoveHero(eng::Vec2 pos);

    // Every cell in [-12, 12]^2 that has a loaded item, row by row.
    std::vector<eng::Vec2Int> LoadedCells() const;
    std::string CellName(eng::Vec2Int cell) const;

    MapWorld world;
    wg::ConfigManager* configs = nullptr;
    wg::MapManager* map = nullptr;
};

std::string CellList(const std::vector<eng::Vec2Int>& cells);

}  // namespace test
