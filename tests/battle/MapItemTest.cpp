/*
 * Checks which dropped items disappear with the map cell beneath them. The fixture drops items
 * from two test configs, and teleporting the hero makes enough ordinary cells to recycle the old
 * ones; the handles taken at the drop then tell which nodes are gone.
 */
#include <gtest/gtest.h>

#include "battle/MapFixture.h"
#include "battle/MapItem.h"
#include "engine/scene/Scene.h"
#include "entity/BattleItem.h"

namespace test {
namespace {

class MapItemTest : public MapTest {
protected:
    MapItemTest() {
        AddConfig("BattleItemConfig", R"({"id": "gem", "type": 4, "autoRecycle": true})");
        AddConfig("BattleItemConfig", R"({"id": "door", "type": 14})");
    }

    // An item dropped at `pos` and listed with the map cell under it.
    eng::Handle<eng::GameObject> Drop(const char* id, eng::Vec2 pos) {
        eng::GameObject& node = world.entities->CreateChild(id);
        // The position must be set before the item is listed, because its cell is worked out from
        // where it lies: with 20-unit cells, (25, 0) gives (1, 0).
        node.transform().SetPosition(eng::Vec3(pos));
        auto& item = node.AddComponent<wg::BattleItem>();
        item.InitItem(id, 1);
        map->AddBattleItemToMap(item);
        return node.handle();
    }

    // Four far teleports: the fifth ordinary cell recycles cell (0, 0).
    void WalkAway() {
        for (float x : {200.0f, 400.0f, 600.0f, 800.0f}) MoveHero({x, 0.0f});
        Frames(1);
    }
};

TEST_F(MapItemTest, RecycledCellTakesOnlyTheAutoRecycledItemsStillListedOnIt) {
    AddMap(R"({"id": "1", "randomMapList": [{"mapPrefab": "map/Plain"}]})");
    Init();
    const auto gem = Drop("gem", {5.0f, 5.0f});
    const auto door = Drop("door", {-5.0f, 5.0f});
    const auto collected = Drop("gem", {5.0f, -5.0f});
    map->RemoveBattleItemToMap(*collected->GetComponent<wg::BattleItem>());
    EXPECT_EQ(gem->GetComponent<wg::BattleItem>()->MapCell(), (eng::Vec2Int{0, 0}));

    WalkAway();
    ASSERT_EQ(map->GetMapItem({0, 0}), nullptr);
    EXPECT_FALSE(gem);
    EXPECT_TRUE(door) << "items without autoRecycle stay where they lie";
    EXPECT_TRUE(collected) << "a collected item is no longer the cell's";
}

TEST_F(MapItemTest, ItemOnGroundWithoutACellIsNotListed) {
    AddMap(R"({"id": "1", "randomMapList": [{"mapPrefab": "map/Plain"}]})");
    Init();
    const auto gem = Drop("gem", {25.0f, 0.0f});
    EXPECT_EQ(gem->GetComponent<wg::BattleItem>()->MapCell(), (eng::Vec2Int{1, 0}));
    // The drop recorded cell (1, 0) but found no cell there to list the gem, so when the third
    // teleport makes a fifth cell and (1, 0) is recycled, the gem stays.
    MoveHero({20.0f, 0.0f});  // cell (1, 0) appears after the drop
    WalkAway();
    EXPECT_TRUE(gem);
}

}  // namespace
}  // namespace test
