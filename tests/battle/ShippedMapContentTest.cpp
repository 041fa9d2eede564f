// Checks the shipped map records and cell templates: every cell keeps the
// battle camera's view covered, every template makes a cell, every level can
// open the boss arena its boss door names, and strip levels keep their rule
// cells on the strip.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "app/GameConfigKinds.h"
#include "battle/BattleCameraView.h"
#include "battle/BattleItemConfig.h"
#include "battle/LevelMapCheck.h"
#include "battle/LevelMapConfig.h"
#include "battle/MapItem.h"
#include "config/ConfigRegistry.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace wg {
namespace {

// The records are read on the first call and then shared by the tests. The record kinds have to be
// added before the documents are handed over.
const ConfigRegistry& ShippedMaps() {
    static const ConfigRegistry registry = [] {
        ConfigRegistry loaded;
        AddGameConfigKinds(loaded);
        for (const char* file : {"LevelMapConfig.json", "BattleItemConfig.json"}) {
            std::ifstream in(std::string(WG_ASSETS_DIR) + "/config/" + file);
            std::stringstream text;
            text << in.rdbuf();
            loaded.DispatchDocumentText(text.str(), file);
        }
        return loaded;
    }();
    return registry;
}

// Each list element can be seen as a MapConfig, whatever more it holds. The result points into the
// given record, so it is usable as long as that record's lists stay unchanged.
std::vector<const MapConfig*> EveryCellTemplate(const LevelMapConfig& map) {
    std::vector<const MapConfig*> cells;
    for (const auto& cell : map.randomMapList) cells.push_back(&cell);
    for (const auto& cell : map.ruleMapList) cells.push_back(&cell);
    for (const auto& cell : map.bossMapList) cells.push_back(&cell);
    return cells;
}

TEST(ShippedMaps, EveryCellCoversTheWidestBattleViewPlusOneUnit) {
    const eng::Vec2 view = BattleCameraViewSize(kBattleWidestAspect);
    // Without records the loop below would check nothing and pass.
    ASSERT_FALSE(ShippedMaps().Table<LevelMapConfig>().GetAll().empty());
    // The check reports by log as well as by result, so the records pass when it returns true and
    // no warning was written.
    eng::LogCapture log;
    for (const auto& map : ShippedMaps().Table<LevelMapConfig>().GetAll()) {
        EXPECT_TRUE(CheckLevelMapConfig(*map, view)) << "LevelMapConfig " << map->id;
    }
    EXPECT_EQ(log.Messages(eng::LogLevel::Warning), std::vector<std::string>{});
}

TEST(ShippedMaps, EveryCellTemplateMakesACellWithItsObjects) {
    eng::RuntimeOptions options;
    options.assets.root = WG_ASSETS_DIR;
    eng::Runtime runtime(options);
    // Registering comes first because instantiating a template needs its component types, MapItem
    // among them, to be known to the runtime.
    RegisterGameComponents(runtime.components());
    eng::LogCapture log;
    for (const auto& map : ShippedMaps().Table<LevelMapConfig>().GetAll()) {
        for (const MapConfig* cell : EveryCellTemplate(*map)) {
            const std::string& address = cell->mapPrefab.address();
            // The text is read and decoded directly, so a missing file, a broken template and a
            // missing MapItem each fail at their own step with the address. The ASSERTs stop the
            // test before a null value is used.
            const auto text = runtime.assets().ReadText(address);
            ASSERT_TRUE(text.has_value()) << "LevelMapConfig " << map->id << " " << address;
            const auto prefab = eng::Template::Decode(*text, address);
            ASSERT_NE(prefab, nullptr) << address;
            eng::GameObject& node = eng::Instantiate(*prefab, nullptr);
            const MapItem* item = node.GetComponent<MapItem>();
            ASSERT_NE(item, nullptr) << address;
            EXPECT_NE(item->ObjTransform(), nullptr) << address;
        }
    }
    EXPECT_EQ(log.Messages(eng::LogLevel::Warning), std::vector<std::string>{});
}

// A boss door may drop in any level, and the arena is looked up in the level's own map.
TEST(ShippedMaps, EveryLevelMapHasTheArenaEveryBossDoorOpens) {
    for (const auto& item : ShippedMaps().Table<BattleItemConfig>().GetAll()) {
        if (item->type != BattleItemType::BossDoor) continue;
        // Every door is paired with every map, so two doors and three maps would make six lookups;
        // a map lacking an arena fails with both ids named.
        for (const auto& map : ShippedMaps().Table<LevelMapConfig>().GetAll()) {
            bool found = false;
            for (const auto& arena : map->bossMapList) found = found || arena.id == item->bossMapId;
            EXPECT_TRUE(found) << "LevelMapConfig " << map->id << " lacks " << item->bossMapId;
        }
    }
}

TEST(ShippedMaps, StripLevelsKeepTheirRuleCellsOnTheStrip) {
    bool anyStrip = false;
    for (const auto& map : ShippedMaps().Table<LevelMapConfig>().GetAll()) {
        if (!map->onlyHorizontal) continue;
        anyStrip = true;
        for (const auto& rule : map->ruleMapList) {
            // A ring rule picks its cell at random and could leave row 0: ring 2 holds (0, 2), for
            // instance. A fixed cell in row 0 cannot.
            EXPECT_TRUE(rule.ruleType == RuleMapType::FixedCell && rule.cell.y == 0)
                << "LevelMapConfig " << map->id << " " << rule.mapPrefab.address();
        }
    }
    // Guards against the loop having skipped every map, in which case no rule cell would have been
    // checked.
    EXPECT_TRUE(anyStrip) << "the canyon is a strip level";
}

}  // namespace
}  // namespace wg
