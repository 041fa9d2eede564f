/*
 * Builds the small world that map tests run in and gives them helpers to add records, move the
 * hero and list the loaded cells. Set-up goes from component types and cell templates to the
 * config manager, the two layers and last the map manager, which is handed the finished world. A
 * test then adds a map record, calls Init on it and moves the hero to make cells load or unload.
 */
#include "battle/MapFixture.h"

#include "app/GameComponents.h"
#include "app/GameConfigKinds.h"
#include "battle/MapItem.h"
#include "engine/assets/AssetLoader.h"
#include "engine/json/Json.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace test {

MapTest::MapTest() {
    wg::RegisterGameComponents(runtime().components());
    // No simulated load delay, so tests need not wait extra frames for cell templates.
    runtime().assets().SetLatencyFrames(0);
    // The name is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    // Each cell holds one Rock at (3, 2) under the Objects node that MapItem is pointed at.
    const auto cell = [this](const std::string& name) {
        runtime().assets().AddVirtual(
            "map/" + name,
            R"({"name": ")" + name +
                R"(", "components": [{"type": "MapItem", "objTransformPath": "Objects"}],)"
                R"( "children": [{"name": "Objects", "children": [{"name": "Rock", "position": {"x": 3, "y": 2}}]}]})");
    };
    for (const char* name : {"Plain", "Grass", "Camp", "Arena", "OldArena"}) cell(name);
    // A template without the MapItem component, for records that name an unsuitable cell.
    runtime().assets().AddVirtual("map/NoMapItem", R"({"name": "NoMapItem"})");
    configs = &scene().CreateObject("ConfigManager").AddComponent<wg::ConfigManager>();
    wg::AddGameConfigKinds(*configs);
    world.background = &scene().CreateObject("Background");
    world.entities = &scene().CreateObject("Entities");
    map = &scene().CreateObject("MapManager").AddComponent<wg::MapManager>();
    map->SetWorld(world);
}

// A failed parse fails the test but returns just from this helper, so the caller carries on
// without the record.
void MapTest::AddMap(const std::string& recordJson) {
    auto json = eng::json::Parse(recordJson);
    ASSERT_TRUE(json.has_value()) << recordJson;
    if (!json->contains("cellSize")) (*json)["cellSize"] = {{"x", 20}, {"y", 20}};
    configs->Dispatch("LevelMapConfig", *json, "test map");
}

void MapTest::AddConfig(std::string_view kind, const std::string& recordJson) {
    const auto json = eng::json::Parse(recordJson);
    ASSERT_TRUE(json.has_value()) << recordJson;
    configs->Dispatch(kind, *json, "test config");
}

void MapTest::Init(const std::string& id) { map->InitLevelConfig(id); }

void MapTest::MoveHero(eng::Vec2 pos) {
    world.hero = pos;
    Frames(1);
}

// Probes 25 x 25 cells around the origin. A cell loaded further out is not reported, so tests have
// to stay within this range.
std::vector<eng::Vec2Int> MapTest::LoadedCells() const {
    std::vector<eng::Vec2Int> cells;
    for (int y = -12; y <= 12; ++y) {
        for (int x = -12; x <= 12; ++x) {
            if (map->GetMapItem({x, y}) != nullptr) cells.push_back({x, y});
        }
    }
    return cells;
}

// Gives an empty string when the cell is not loaded.
std::string MapTest::CellName(eng::Vec2Int cell) const {
    const wg::MapItem* item = map->GetMapItem(cell);
    return item != nullptr ? item->gameObject().name() : "";
}

// Writes cells as "(0,0) (1,0)", which keeps comparisons readable; an empty list gives an empty
// string.
std::string CellList(const std::vector<eng::Vec2Int>& cells) {
    std::string out;
    for (const auto& c : cells)
        out += (out.empty() ? "" : " ") + std::string("(") + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return out;
}

}  // namespace test
