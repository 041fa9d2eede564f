/*
 * Checks where a spawner puts monsters and items, how many it makes and which way they move. A
 * test sets up a fake world and a config entry, calls a create method, and reads back what the
 * world was asked to spawn. One-off entries select a ring, a formation, a fixed offset or a
 * quadrant; repeat waves are sized by a level ratio. The spawner keeps the enemy count of each
 * quadrant between calls, and both kinds of spawn can use it to find the quietest one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/MonsterSpawner.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "support/CaseName.h"
#include "support/FakeSpawnWorld.h"
#include "support/GameTest.h"

namespace {

using ::test::PrintTo;
using wg::MonsterOnceSpawnConfig;
using wg::MonsterOnceSpawnType;

MonsterOnceSpawnConfig OnceEntry(MonsterOnceSpawnType type, std::vector<std::string> monsterIds = {"m"}) {
    MonsterOnceSpawnConfig entry;
    entry.id = "1";
    entry.spawnType = type;
    entry.monsterIds = std::move(monsterIds);
    return entry;
}

class MonsterSpawnerTest : public test::GameTest {
protected:
    // Members are built in this order, and the spawner takes the other two, so they have to come
    // first. It reads the world when it spawns, which lets tests change the hero and enemies
    // afterwards; the fixed seed makes the random picks repeatable.
    test::FakeSpawnWorld world;
    eng::Random random{11};
    wg::MonsterSpawner spawner{world, random};
};

struct RingCase {
    const char* name;
    float count;
    float radius;
    std::vector<eng::Vec2> offsets;
};

class RingTest : public MonsterSpawnerTest, public testing::WithParamInterface<RingCase> {};

// The number of monsters is the count rounded up, but the angle step is 360 divided by the
// unrounded count: 2.5 gives three monsters at 0, 144 and 288 degrees, with a gap of 72 back to
// the first. A count of 0 must make none.
TEST_P(RingTest, RingAroundTheHeroRoundsTheCountUpButKeepsTheFractionalStep) {
    const RingCase& c = GetParam();
    world.hero = {3.0f, -2.0f, 0.0f};
    MonsterOnceSpawnConfig entry = OnceEntry(MonsterOnceSpawnType::Radius);
    entry.count = c.count;
    entry.radius = c.radius;
    spawner.CreateOnceSpawn(entry);
    ASSERT_EQ(world.monsters.size(), c.offsets.size());
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
        const eng::Vec3 offset = world.monsters[i].pos - world.hero;
        EXPECT_NEAR(offset.x, c.offsets[i].x, 1e-4f) << i;
        EXPECT_NEAR(offset.y, c.offsets[i].y, 1e-4f) << i;
        EXPECT_FALSE(world.monsters[i].moveDir.has_value());
    }
}

// Degree 0 lies on the positive x axis and the angle grows counterclockwise, matching the second
// of four monsters at (0, 5).
eng::Vec2 OnCircle(float radius, float degrees) { return eng::RotateDegrees({radius, 0.0f}, degrees); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RingTest,
    testing::Values(RingCase{"FourAtRightAngles", 4.0f, 5.0f, {{5, 0}, {0, 5}, {-5, 0}, {0, -5}}},
                    // 2.5 monsters: three of them, 144 degrees apart.
                    RingCase{"FractionalCount", 2.5f, 2.0f, {OnCircle(2, 0), OnCircle(2, 144), OnCircle(2, 288)}},
                    RingCase{"HalfAMonsterIsOne", 0.5f, 1.0f, {{1, 0}}}, RingCase{"NoCountNoRing", 0.0f, 3.0f, {}}),
    test::kCaseName);

class FormationTest : public MonsterSpawnerTest, public testing::WithParamInterface<bool> {};

TEST_P(FormationTest, MembersKeepTheirShapeAndShareOneDirectionTowardsTheHeroWhenAsked) {
    const bool sameMoveDir = GetParam();
    wg::RegisterGameComponents(runtime().components());
    runtime().assets().AddVirtual("Prefabs/Formation/Line",
                                  R"({"name":"Line","components":[{"type":"MonsterFormation","posList":[)"
                                  R"({"x":0,"y":0,"z":0},{"x":1,"y":0,"z":0},{"x":2,"y":1,"z":0}]}]})");
    world.hero = {0.0f, 0.0f, 0.0f};
    MonsterOnceSpawnConfig entry = OnceEntry(MonsterOnceSpawnType::Formation, {"w1", "w2"});
    entry.formationConfig = wg::TemplateReference("Prefabs/Formation/Line");
    entry.sameMoveDir = sameMoveDir;
    spawner.CreateOnceSpawn(entry);
    Frames(2);  // the formation template arrives
    ASSERT_EQ(world.monsters.size(), 3u);
    // The first member has offset (0, 0), so its position is the anchor the others are measured
    // from.
    const eng::Vec3 anchor = world.monsters[0].pos;
    EXPECT_TRUE(anchor.x >= 5.0f || anchor.y >= 8.0f) << "outside the view in the quietest quadrant, 0";
    const auto expectOffset = [&](std::size_t member, eng::Vec2 offset) {
        EXPECT_NEAR(world.monsters[member].pos.x - anchor.x, offset.x, 1e-4f) << member;
        EXPECT_NEAR(world.monsters[member].pos.y - anchor.y, offset.y, 1e-4f) << member;
    };
    expectOffset(1, {1.0f, 0.0f});
    expectOffset(2, {2.0f, 1.0f});
    // One direction, taken from the anchor, is shared by all members. Worked out one by one they
    // would differ, since the third stands 2 right and 1 up of the first.
    const eng::Vec2 towardsHero = (world.hero - anchor).xy().Normalized();
    for (const auto& member : world.monsters) {
        EXPECT_TRUE(member.monsterId == "w1" || member.monsterId == "w2") << member.monsterId;
        ASSERT_EQ(member.moveDir.has_value(), sameMoveDir);
        if (sameMoveDir) {
            EXPECT_EQ(*member.moveDir, towardsHero);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FormationTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "SameMoveDir" : "OwnWay"; });

TEST_F(MonsterSpawnerTest, FormationTemplateWithoutFormationSpawnsNothing) {
    runtime().assets().AddVirtual("Prefabs/Formation/Empty", R"({"name":"Empty"})");
    MonsterOnceSpawnConfig entry = OnceEntry(MonsterOnceSpawnType::Formation);
    entry.formationConfig = wg::TemplateReference("Prefabs/Formation/Empty");
    eng::LogCapture capture;
    spawner.CreateOnceSpawn(entry);
    Frames(2);
    EXPECT_TRUE(world.monsters.empty());
    EXPECT_TRUE(capture.Contains("阵型模板缺少 MonsterFormation: Prefabs/Formation/Empty"));
}

TEST_F(MonsterSpawnerTest, RepeatWaveGrowsByTheLevelRatioAndGoesToTheQuietestQuadrant) {
    // Quadrants 0, 1 and 2 around the hero at (20, 0) are busy.
    world.hero = {20.0f, 0.0f, 0.0f};
    // Relative to the hero these lie up right, up left and down left, which leaves quadrant 3,
    // right and below, empty. The test takes no count by hand: CreateRepeatSpawn does it.
    world.enemies = {{21, 1}, {19, 1}, {19, -1}};
    world.camera = {15.0f, -8.0f, 10.0f, 16.0f};
    wg::MonsterRepeatSpawnConfig entry;
    entry.monsterIds = {"a", "b"};
    entry.maxCountInCamera = 10;
    // Equal ends leave the draw no choice but 4, so the size can be checked exactly: 5.2 rounds up
    // to 6.
    entry.perSpawnRange = {4, 4};
    spawner.CreateRepeatSpawn(entry, 1.3f);
    EXPECT_EQ(spawner.zoneEnemyCount(), (wg::ZoneEnemyCount{1, 1, 1, 0}));
    ASSERT_EQ(world.monsters.size(), 6u) << "ceil(1.3 x 4)";
    for (const auto& monster : world.monsters) {
        EXPECT_GE(monster.pos.x, 20.0f);
        EXPECT_LT(monster.pos.y, 0.0f);
        EXPECT_TRUE(monster.monsterId == "a" || monster.monsterId == "b");
    }
}

TEST_F(MonsterSpawnerTest, WaveWithAMalformedSizeRangeIsLoggedAndSkipped) {
    wg::MonsterRepeatSpawnConfig entry;
    entry.id = "7";
    entry.monsterIds = {"a"};
    // The cap is well above the empty world's count, so the one-element range alone can stop the
    // wave.
    entry.maxCountInCamera = 10;
    entry.perSpawnRange = {4};
    eng::LogCapture capture;
    spawner.CreateRepeatSpawn(entry, 1.0f);
    EXPECT_TRUE(world.monsters.empty());
    EXPECT_TRUE(capture.Contains("生成配置中生成个数左右间隔数组长度不是 2, id 7"));
}

TEST_F(MonsterSpawnerTest, OneOffUsesTheQuadrantCountsAsLastTaken) {
    world.enemies = {{-1, 1}, {-1, -1}, {1, -1}};
    // Zones 1, 2 and 3 hold one enemy each at this count and zone 0 none. A fresh count at the
    // spawn would find three in zone 0 and send the monster elsewhere.
    spawner.UpdateZoneEnemyCount();
    world.enemies = {{1, 1}, {1, 1}, {1, 1}};  // moved since; not recounted
    spawner.CreateOnceSpawn(OnceEntry(MonsterOnceSpawnType::Normal));
    ASSERT_EQ(world.monsters.size(), 1u);
    EXPECT_TRUE(world.monsters[0].pos.x >= 0.0f && world.monsters[0].pos.y >= 0.0f) << "zone 0";
}

TEST_F(MonsterSpawnerTest, OffsetFromTheHeroForMonstersAndItems) {
    world.hero = {4.0f, 1.0f, 0.0f};
    MonsterOnceSpawnConfig monster = OnceEntry(MonsterOnceSpawnType::PlayerOffset, {"boss"});
    monster.offsetVec2 = {0.0f, 6.0f};
    spawner.CreateOnceSpawn(monster);
    MonsterOnceSpawnConfig item = OnceEntry(MonsterOnceSpawnType::PlayerOffset, {});
    // The create type decides which id list is read, so the item ids count here and the monster
    // list can stay empty.
    item.createType = wg::MonsterOnceCreateType::BattleItem;
    item.itemIds = {"door"};
    item.offsetVec2 = {6.0f, 0.0f};
    spawner.CreateOnceSpawn(item);
    item.spawnType = MonsterOnceSpawnType::Radius;  // items come only at an offset
    spawner.CreateOnceSpawn(item);
    ASSERT_EQ(world.monsters.size(), 1u);
    EXPECT_EQ(world.monsters[0].monsterId, "boss");
    EXPECT_EQ(world.monsters[0].pos, (eng::Vec3{4.0f, 7.0f, 0.0f}));
    ASSERT_EQ(world.items.size(), 1u);
    EXPECT_EQ(world.items[0].itemId, "door");
    EXPECT_EQ(world.items[0].pos, (eng::Vec3{10.0f, 1.0f, 0.0f}));
    EXPECT_EQ(world.items[0].count, 1);
    EXPECT_EQ(world.items[0].value, 0);
}

TEST_F(MonsterSpawnerTest, EmptyListsAndUnknownEntriesSpawnNothing) {
    // The lookup by id goes to the config records, so the game is started first; id 77 is not
    // among them.
    StartGame();
    eng::LogCapture capture;
    spawner.CreateOnceSpawn(OnceEntry(MonsterOnceSpawnType::Normal, {}));
    spawner.CreateOnceSpawnById("77");
    EXPECT_TRUE(world.monsters.empty());
    EXPECT_TRUE(capture.Contains("Once Create Config 不存在, id: 77"));
}

}  // namespace
