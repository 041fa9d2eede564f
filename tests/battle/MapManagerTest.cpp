/*
 * Drives a map manager through a test world and checks which ground cells exist as the hero moves.
 * A test registers a level map record, calls Init, usually moves the hero, and then reads the
 * loaded cells, their templates or the log. Records and injected random values have to be in place
 * before Init, because the first cells are made there. The cases run from ordinary cells around
 * the camera view and their recycling, through rule cells and strip levels, to the boss arena that
 * replaces the ground.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "battle/MapFixture.h"
#include "battle/MapItem.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "support/CaseName.h"

namespace test {
namespace {

using eng::Vec2;
using eng::Vec2Int;
using ::test::PrintTo;

// One template and no cell size: cells come out 20 units wide, which is why a hero at x = 200
// stands in cell 10.
constexpr const char* kPlainMap = R"({"id": "1", "randomMapList": [{"mapPrefab": "map/Plain"}]})";

TEST_F(MapTest, MissingMapRecordIsLoggedAndMakesNoGround) {
    AddMap(kPlainMap);
    eng::LogCapture log;
    Init("9");
    MoveHero({0.0f, 0.0f});
    EXPECT_TRUE(log.Contains("关卡地图配置不存在 9"));
    EXPECT_EQ(map->LevelMapConfig(), nullptr);
    EXPECT_EQ(world.background->childCount(), 0u);
}

TEST_F(MapTest, StartLaysTheCellUnderTheViewAndMovesItsObjectsAmongTheEntities) {
    AddMap(R"({"id": "1", "gridSize": {"x": 1, "y": 1, "z": 0},
               "defaultBgColor": {"r": 0.5, "g": 0.4, "b": 0.3, "a": 1},
               "randomMapList": [{"mapPrefab": "map/Plain"}]})");
    world.hero = {2.0f, 1.0f};
    Init();
    EXPECT_EQ(CellList(LoadedCells()), "(0,0)");
    EXPECT_EQ(world.gridSize, eng::Vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(world.clearColor, (eng::Color{0.5f, 0.4f, 0.3f, 1.0f}));
    // The 10 x 16 view grown by half a unit on each side; around a hero at (2, 1) it spans x -3.5
    // to 7.5 and y -7.5 to 9.5, inside cell (0, 0).
    EXPECT_EQ(map->CameraBoundSize(), Vec2(11.0f, 17.0f));
    EXPECT_FALSE(map->HasXBound() || map->HasYBound());

    wg::MapItem* cell = map->GetMapItem({0, 0});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gameObject().parent(), world.background);
    ASSERT_NE(cell->ObjTransform(), nullptr);
    EXPECT_EQ(cell->ObjTransform()->parent(), world.entities);
    EXPECT_EQ(cell->ObjTransform()->child(0)->transform().position(), eng::Vec3(3.0f, 2.0f, 0.0f));
}

TEST_F(MapTest, CellsFollowTheHeroOnlyWhileTheRunIsInPlay) {
    AddMap(kPlainMap);
    Init();
    world.inPlay = false;
    MoveHero({200.0f, 0.0f});
    EXPECT_EQ(map->GetMapItem({10, 0}), nullptr);
    world.inPlay = true;
    // The same position again: the in-play flag alone differs, so it decides whether the cell is
    // made.
    MoveHero({200.0f, 0.0f});
    ASSERT_NE(map->GetMapItem({10, 0}), nullptr);
    EXPECT_EQ(map->GetMapItem({10, 0})->gameObject().transform().position(), eng::Vec3(200.0f, 0.0f, 0.0f));
}

struct CornerCase {
    const char* name;
    Vec2 hero;
    const char* cells;
};

class MapCorners : public MapTest, public testing::WithParamInterface<CornerCase> {};

// The view is 10 x 16; its corners are tested half a unit further out.
TEST_P(MapCorners, EveryCellUnderACornerOfTheViewExists) {
    AddMap(kPlainMap);
    world.hero = GetParam().hero;
    Init();
    EXPECT_EQ(CellList(LoadedCells()), GetParam().cells);
}

// The reach from the hero is 5.5 in x and 8.5 in y. At x = 4.6 it gets to 10.1, past the edge at
// 10 and into cell 1; at 4.5 it stops exactly on the edge, which still belongs to cell 0. At (5,
// 2) both axes reach 10.5, so four cells are needed.
INSTANTIATE_TEST_SUITE_P(View, MapCorners,
                         testing::Values(CornerCase{"Centre", {0.0f, 0.0f}, "(0,0)"},
                                         CornerCase{"NearRightEdge", {4.6f, 0.0f}, "(0,0) (1,0)"},
                                         CornerCase{"JustShortOfRightEdge", {4.5f, 0.0f}, "(0,0)"},
                                         CornerCase{"NearTopRight", {5.0f, 2.0f}, "(0,0) (1,0) (0,1) (1,1)"},
                                         CornerCase{"NearBottomLeft", {-5.0f, -2.0f}, "(-1,-1) (0,-1) (-1,0) (0,0)"}),
                         test::kCaseName);

struct WalkCase {
    const char* name;
    Vec2 step;  // one unit per frame
};

class MapWalk : public MapTest, public testing::WithParamInterface<WalkCase> {};

// Walking five cells: the fifth ordinary cell recycles the two the hero left
// behind; the sixth finds only four and keeps the rest.
TEST_P(MapWalk, CellsMoreThanOneCellBehindTheHeroAreRecycled) {
    AddMap(kPlainMap);
    Init();
    // Going right, cell 4 is first needed at x = 65, where the hero is in cell 3, so cells 0 and 1
    // go and 2 to 4 stay. Cell 5 is needed at x = 85 and brings the count to four, below the five
    // that start a recycle.
    for (int k = 1; k <= 100; ++k) MoveHero(GetParam().step * static_cast<float>(k));
    const Vec2 d = GetParam().step;
    std::vector<Vec2Int> expected;
    for (int i = 2; i <= 5; ++i) expected.push_back({static_cast<int>(d.x) * i, static_cast<int>(d.y) * i});
    // Cells are listed by row and then by column; walking left or down builds the expected list
    // backwards, so it needs sorting before the comparison.
    std::sort(expected.begin(), expected.end(),
              [](Vec2Int a, Vec2Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    EXPECT_EQ(CellList(LoadedCells()), CellList(expected));
    EXPECT_EQ(map->NormalMapCells().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Directions, MapWalk,
                         testing::Values(WalkCase{"Right", {1.0f, 0.0f}}, WalkCase{"Left", {-1.0f, 0.0f}},
                                         WalkCase{"Up", {0.0f, 1.0f}}, WalkCase{"Down", {0.0f, -1.0f}}),
                         test::kCaseName);

TEST_F(MapTest, FourOrdinaryCellsNeverRecycleAndTheFifthRemovesEveryFarOne) {
    AddMap(kPlainMap);
    Init();
    for (float x : {200.0f, 400.0f, 600.0f}) MoveHero({x, 0.0f});
    EXPECT_EQ(map->NormalMapCells(), (std::vector<Vec2Int>{{0, 0}, {10, 0}, {20, 0}, {30, 0}}));

    // Two handles are needed because the objects no longer hang under the cell's node: destroying
    // that node would not take them along by itself.
    const eng::Handle<eng::GameObject> first(map->GetMapItem({0, 0})->gameObject());
    const eng::Handle<eng::GameObject> firstObjects(map->GetMapItem({0, 0})->ObjTransform());
    MoveHero({800.0f, 0.0f});
    EXPECT_EQ(map->NormalMapCells(), (std::vector<Vec2Int>{{40, 0}}));
    EXPECT_FALSE(first) << "the cell is destroyed";
    EXPECT_FALSE(firstObjects) << "its objects, moved among the entities, go with it";
}

TEST_F(MapTest, CellStillLoadingIsNotRequestedAgain) {
    // Loading takes three frames, so the cell is missing after two and there after four. The
    // frames between would ask again if the pending cell were not remembered, and the single child
    // at the end shows that they did not.
    runtime().assets().SetLatencyFrames(3);
    AddMap(kPlainMap);
    Init();
    Frames(2);
    EXPECT_EQ(map->GetMapItem({0, 0}), nullptr);
    Frames(2);
    EXPECT_NE(map->GetMapItem({0, 0}), nullptr);
    EXPECT_EQ(world.background->childCount(), 1u);
}

struct BrokenCellCase {
    const char* name;
    const char* prefab;
    const char* message;
};

class BrokenCellTemplate : public MapTest, public testing::WithParamInterface<BrokenCellCase> {};

// The cell stays reserved, so the failure is neither retried nor logged every frame.
TEST_P(BrokenCellTemplate, IsLoggedOnceAndLeavesAHole) {
    AddMap(std::string(R"({"id": "1", "randomMapList": [{"mapPrefab": ")") + GetParam().prefab + R"("}]})");
    eng::LogCapture log;
    Init();
    // Extra frames give a retry the chance to show up as a second message.
    Frames(5);
    EXPECT_EQ(log.Count(GetParam().message), 1);
    EXPECT_EQ(map->GetMapItem({0, 0}), nullptr);
    EXPECT_EQ(world.background->childCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenCellTemplate,
                         testing::Values(BrokenCellCase{"Missing", "map/Missing", "mapPrefab load fail map/Missing"},
                                         BrokenCellCase{"WithoutMapItem", "map/NoMapItem",
                                                        "地图格子模板缺少 MapItem map/NoMapItem"}),
                         test::kCaseName);

TEST_F(MapTest, EmptyTemplateListIsReportedAndTheHeroWalksOnNothing) {
    AddMap(R"({"id": "1", "randomMapList": []})");
    eng::LogCapture log;
    Init();
    MoveHero({100.0f, 0.0f});
    EXPECT_TRUE(log.Contains("地图格子模板列表为空 1"));
    EXPECT_TRUE(LoadedCells().empty());
}

struct SmallCellCase {
    const char* name;
    const char* cellSize;
    bool ground;
};

class SmallCells : public MapTest, public testing::WithParamInterface<SmallCellCase> {};

TEST_P(SmallCells, AreReportedAndOnlyCellsWithoutAreaMakeNoGround) {
    AddMap(std::string(R"({"id": "1", "cellSize": )") + GetParam().cellSize +
           R"(, "randomMapList": [{"mapPrefab": "map/Plain"}]})");
    eng::LogCapture log;
    Init();
    MoveHero({30.0f, 0.0f});
    EXPECT_TRUE(log.Contains("地图格子小于镜头范围加一格 1"));
    EXPECT_EQ(map->LevelMapConfig() != nullptr, GetParam().ground);
    EXPECT_EQ(LoadedCells().empty(), !GetParam().ground);
}

// A cell must be at least 11 x 17 for this view. A width of 10.5 is too small but still lays
// ground; a zero or negative side gets the record refused, so LevelMapConfig() is null.
INSTANTIATE_TEST_SUITE_P(Sizes, SmallCells,
                         testing::Values(SmallCellCase{"NarrowerThanTheView", R"({"x": 10.5, "y": 30})", true},
                                         SmallCellCase{"Zero", R"({"x": 0, "y": 0})", false},
                                         SmallCellCase{"Negative", R"({"x": -20, "y": 20})", false}),
                         test::kCaseName);

TEST_F(MapTest, RandomCellTemplateIsPickedUniformlyFromTheList) {
    AddMap(R"({"id": "1", "randomMapList": [{"mapPrefab": "map/Plain"}, {"mapPrefab": "map/Grass"}]})");
    // A draw of 0.9 falls in the upper half, which selects the second of two templates.
    eng::Random::Shared().InjectValues({0.9f});
    Init();
    EXPECT_EQ(CellName({0, 0}), "Grass");
}

// Strip levels keep the ground to row 0 and the hero within half a cell of it.
TEST_F(MapTest, StripLevelOnlyEverMakesCellsInRowZero) {
    AddMap(R"({"id": "1", "onlyHorizontal": true, "randomMapList": [{"mapPrefab": "map/Plain"}]})");
    Init();
    EXPECT_TRUE(map->HasYBound());
    EXPECT_FALSE(map->HasXBound());
    EXPECT_EQ(map->BoundSize(), Vec2(0.0f, 10.0f));
    EXPECT_EQ(map->BoundCellCount(), (Vec2Int{0, 1}));
    // At y = 10 the view reaches up to 18.5 and at -10 down to -18.5, into rows 1 and -1, so these
    // steps would make cells off the strip if the row were not held to 0. The walk ends at x = -60
    // with four cells, too few to recycle.
    for (int k = 0; k <= 60; ++k) MoveHero({static_cast<float>(-k), k % 2 == 0 ? 10.0f : -10.0f});
    for (const Vec2Int cell : LoadedCells()) EXPECT_EQ(cell.y, 0) << CellList({cell});
    EXPECT_EQ(CellList(LoadedCells()), "(-3,0) (-2,0) (-1,0) (0,0)");
}

TEST_F(MapTest, FixedRuleCellSitsAtItsCellAndIsNeverRecycled) {
    AddMap(R"({"id": "1", "randomMapList": [{"mapPrefab": "map/Plain"}],
               "ruleMapList": [{"mapPrefab": "map/Camp", "ruleType": 2, "cell": {"x": 0, "y": 0}},
                               {"mapPrefab": "map/Camp", "ruleType": 2, "cell": {"x": 3, "y": -2}}]})");
    // Both rule cells exist right after Init, even (3, -2), which is far outside the view. They
    // are not counted as ordinary cells, so the recycle that the fifth teleport sets off passes
    // them by.
    Init();
    EXPECT_EQ(CellName({0, 0}), "Camp") << "the coverage check keeps a rule cell";
    EXPECT_EQ(CellName({3, -2}), "Camp");
    EXPECT_TRUE(map->NormalMapCells().empty());
    for (float x : {200.0f, 400.0f, 600.0f, 800.0f, 1000.0f, 1200.0f}) MoveHero({x, 0.0f});
    EXPECT_EQ(CellName({0, 0}), "Camp");
    EXPECT_EQ(CellName({3, -2}), "Camp");
}

TEST_F(MapTest, OffsetRuleMakesExactlyOneCellOnItsRing) {
    AddMap(R"({"id": "1", "randomMapList": [{"mapPrefab": "map/Plain"}],
               "ruleMapList": [{"mapPrefab": "map/Camp", "ruleType": 1, "cellNum": 2}]})");
    Init();
    int onRing = 0;
    for (const Vec2Int cell : LoadedCells()) {
        // A cell is on ring n when the larger of its two absolute coordinates is n, so the ring is
        // a square outline.
        const bool ring = std::max(std::abs(cell.x), std::abs(cell.y)) == 2;
        EXPECT_EQ(CellName(cell), ring ? "Camp" : "Plain") << CellList({cell});
        onRing += ring ? 1 : 0;
    }
    EXPECT_EQ(onRing, 1);
}

struct RingPickCase {
    const char* name;
    float draw;
    Vec2Int cell;
};

class OffsetRulePick : public MapTest, public testing::WithParamInterface<RingPickCase> {};

// The ring is listed (i, n), (i, -n), (n, i), (-n, i) for i = -n..n, each cell once.
TEST_P(OffsetRulePick, RingCellsArePickedInGenerationOrder) {
    AddMap(R"({"id": "1", "randomMapList": [{"mapPrefab": "map/Plain"}],
               "ruleMapList": [{"mapPrefab": "map/Camp", "ruleType": 1, "cellNum": 2}]})");
    eng::Random::Shared().InjectValues({GetParam().draw});
    Init();
    EXPECT_EQ(CellName(GetParam().cell), "Camp");
}

// Ring 2 has 16 cells, so a draw d picks index d x 16 rounded down: 1.5 / 16 gives index 1. A draw
// of 1.0 would give 16, one past the end, and has to land on the last cell, index 15. For i = -2
// the fourth entry repeats (-2, -2), and skipping it leaves three cells from that step.
INSTANTIATE_TEST_SUITE_P(Draws, OffsetRulePick,
                         testing::Values(RingPickCase{"First", 0.0f, {-2, 2}},
                                         RingPickCase{"Second", 1.5f / 16.0f, {-2, -2}},
                                         RingPickCase{"Third", 2.5f / 16.0f, {2, -2}},
                                         RingPickCase{"Last", 1.0f, {2, 2}}),
                         test::kCaseName);

TEST_F(MapTest, OffsetRuleWithItsWholeRingTakenMakesNothing) {
    AddMap(R"({"id": "1", "randomMapList": [{"mapPrefab": "map/Plain"}],
               "ruleMapList": [{"mapPrefab": "map/Camp", "ruleType": 1, "cellNum": 0},
                               {"mapPrefab": "map/Grass", "ruleType": 1, "cellNum": 0},
                               {"mapPrefab": "map/Grass", "ruleType": 7, "cell": {"x": 1, "y": 1}}]})");
    // Ring 0 is the origin alone. The first rule takes it, the second finds no free cell, and rule
    // type 7 makes nothing, so (1, 1) stays empty.
    Init();
    EXPECT_EQ(CellList(LoadedCells()), "(0,0)");
    EXPECT_EQ(CellName({0, 0}), "Camp");
}

constexpr const char* kBossMap = R"({"id": "1", "randomMapList": [{"mapPrefab": "map/Plain"}],
    "bossMapList": [{"mapPrefab": "map/OldArena", "id": "boss"}, {"mapPrefab": "map/Arena", "id": "boss"}]})";

// What the boss door does around CreateBossMap.
void EnterBossDoor(wg::MapManager& map, MapWorld& world, const char* id) {
    // The order matters: the arena is asked for first, the hero then moves to the origin, where
    // the arena lies, and both axes are bounded last.
    map.CreateBossMap(id);
    world.hero = {0.0f, 0.0f};
    map.SetBoundSize(true, true);
}

TEST_F(MapTest, BossArenaReplacesTheGroundWithTheLastEntryOfItsId) {
    runtime().assets().SetLatencyFrames(1);
    AddMap(kBossMap);
    Init();
    for (int k = 1; k <= 100; ++k) MoveHero({static_cast<float>(k), 0.0f});
    Frames(1);
    ASSERT_EQ(map->NormalMapCells().size(), 4u);

    EnterBossDoor(*map, world, "boss");
    // Jumping between opposite corners of the bounds puts the view over neighbouring cells, as 10
    // + 5.5 passes the edge at 10, yet no ordinary ground may come back.
    for (int k = 0; k < 5; ++k) MoveHero({k % 2 == 0 ? 10.0f : -10.0f, k % 2 == 0 ? 10.0f : -10.0f});
    EXPECT_EQ(CellList(LoadedCells()), "(0,0)");
    EXPECT_EQ(CellName({0, 0}), "Arena");
    EXPECT_EQ(map->BoundSize(), Vec2(10.0f, 10.0f));
}

// A template loaded earlier (say, in a previous run) arrives inside
// CreateBossMap, while the hero still stands where it found the door.
TEST_F(MapTest, BossArenaWhoseTemplateIsAlreadyLoadedSurvivesTheDoor) {
    AddMap(kBossMap);
    Init();
    // The walk ends in cell 5, so an arena made at (0, 0) during the call is more than one cell
    // from the hero and must not be recycled as ordinary ground.
    for (int k = 1; k <= 100; ++k) MoveHero({static_cast<float>(k), 0.0f});
    EnterBossDoor(*map, world, "boss");
    MoveHero({0.0f, 0.0f});
    EXPECT_EQ(CellList(LoadedCells()), "(0,0)");
    EXPECT_EQ(CellName({0, 0}), "Arena");
}

TEST_F(MapTest, BossArenaReplacesTheCellAlreadyAtTheOrigin) {
    AddMap(kBossMap);
    Init();
    ASSERT_EQ(CellName({0, 0}), "Plain");
    EnterBossDoor(*map, world, "boss");
    Frames(1);
    EXPECT_EQ(CellName({0, 0}), "Arena");
    // One child means the old cell's node is gone as well, not just covered by the arena.
    EXPECT_EQ(world.background->childCount(), 1u);
}

TEST_F(MapTest, UnknownBossArenaIsLogged) {
    AddMap(kBossMap);
    Init();
    eng::LogCapture log;
    map->CreateBossMap("nope");
    EXPECT_TRUE(log.Contains("bossMap 配置未找到, id: nope"));
}

}  // namespace
}  // namespace test
