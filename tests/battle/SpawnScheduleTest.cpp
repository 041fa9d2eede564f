/*
 * Plays small made-up schedules through the fixture and compares the battle seconds at which each
 * monster id was requested. The tests write level, wave and one-off records, start the run, let
 * battle seconds pass and read spawnSeconds. They pin down the hand-over between entries, skipped
 * one-off entries, the enemy cap, resumed runs, ranges at the id limit and a missing level.
 * Records must be in place before StartRun, because it already makes the first spawn step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/SpawnScheduleFixture.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;
using test::SpawnScheduleTest;

struct ScheduleCase {
    const char* name;
    std::vector<const char*> repeatEntries;  // ids 1, 2, ... in this order
    std::vector<const char*> onceEntries;
    int seconds;
    // Compared as a whole map, so a monster that must never spawn is simply absent.
    std::map<std::string, std::vector<int>> spawnSeconds;
};

class ScheduleTest : public SpawnScheduleTest, public testing::WithParamInterface<ScheduleCase> {};

TEST_P(ScheduleTest, ReleasesWavesAndOneOffSpawnsOnTime) {
    const ScheduleCase& c = GetParam();
    for (const char* entry : c.repeatEntries) AddConfig("MonsterRepeatSpawnConfig", entry);
    for (const char* entry : c.onceEntries) AddConfig("MonsterOnceSpawnConfig", entry);
    // An empty list still needs a well-formed range; its id 1 has no record.
    const auto last = [](std::size_t n) { return std::to_string(std::max<std::size_t>(n, 1)); };
    // Two wave entries give the range "1-2", an empty list gives "1-1".
    AddConfig("LevelConfig", R"({"id":"9","repeatSpawnConfig":"1-)" + last(c.repeatEntries.size()) +
                                 R"(","onceSpawnConfig":"1-)" + last(c.onceEntries.size()) +
                                 R"(","repeatMonsterCountRatio":1})");
    StartRun("9");
    BattleSeconds(c.seconds);
    EXPECT_EQ(spawnSeconds, c.spawnSeconds);
}

// Builds a wave record that releases exactly one monster at a time, so each release adds one
// second to the list. The arguments are turned into text as written, so the numbers must be
// literals.
#define WAVE(id, time, monster, interval)                                             \
    R"({"id":")" #id R"(","spawnTime":)" #time R"(,"monsterIds":[")" monster R"("],)" \
    R"("maxCountInCamera":100,"perSpawnRange":[1,1],"interval":)" #interval "}"
#define AT_HERO(id, time, monster) \
    R"({"id":")" #id R"(","spawnTime":)" #time R"(,"monsterIds":[")" monster R"("],"spawnType":3})"

// A wave that is only a backdrop has an interval of 100, longer than the case, and so shows up at
// second 0 alone. In the second case b takes over at 10 and counts that second, so it releases at
// 10 + 3 - 1 = 12 and again at 15. In the third, b and c are both due at 5, and c takes over at 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleTest,
    testing::Values(ScheduleCase{"WavesEveryIntervalFromTheStart", {WAVE(1, 0, "a", 3)}, {}, 10, {{"a", {0, 3, 6, 9}}}},
                    ScheduleCase{"NewEntryWaitsAFullIntervalCountingItsFirstSecond",
                                 {WAVE(1, 0, "a", 100), WAVE(2, 10, "b", 3)},
                                 {},
                                 16,
                                 {{"a", {0}}, {"b", {12, 15}}}},
                    ScheduleCase{"EntriesTakeOverOneSecondApartAtMost",
                                 {WAVE(1, 0, "a", 100), WAVE(2, 5, "b", 1), WAVE(3, 5, "c", 1)},
                                 {},
                                 8,
                                 {{"a", {0}}, {"b", {5}}, {"c", {6, 7, 8}}}},
                    ScheduleCase{"SecondOneOffOfTheSameSecondNeverSpawns",
                                 {WAVE(1, 0, "a", 100)},
                                 {AT_HERO(1, 5, "o1"), AT_HERO(2, 5, "o2")},
                                 10,
                                 {{"a", {0}}, {"o1", {5}}}},
                    ScheduleCase{"OneOffBehindALaterOneMissesItsTime",
                                 {WAVE(1, 0, "a", 100)},
                                 {AT_HERO(1, 20, "o1"), AT_HERO(2, 10, "o2")},
                                 30,
                                 {{"a", {0}}, {"o1", {20}}}},
                    ScheduleCase{"OneOffAtSecondZeroSpawnsWithTheFirstWave",
                                 {WAVE(1, 0, "a", 100)},
                                 {AT_HERO(1, 0, "o1")},
                                 2,
                                 {{"a", {0}}, {"o1", {0}}}}),
    test::kCaseName);

TEST_F(SpawnScheduleTest, WaveRefusedByTheEnemyCapIsSkippedNotPostponed) {
    AddConfig("MonsterRepeatSpawnConfig", R"({"id":"1","spawnTime":0,"monsterIds":["a"],"maxCountInCamera":30,)"
                                          R"("perSpawnRange":[1,1],"interval":5})");
    AddConfig("LevelConfig",
              R"({"id":"9","repeatSpawnConfig":"1-1","onceSpawnConfig":"1-1","repeatMonsterCountRatio":1})");
    spawnWorld.liveEnemies = 30;
    StartRun("9");
    BattleSeconds(3);
    spawnWorld.liveEnemies = 29;
    BattleSeconds(8);
    // The opening wave meets 30 live enemies at a cap of 30 and is dropped. The number falls to 29
    // after second 3, yet nothing comes before the regular wave at 5.
    EXPECT_EQ(spawnSeconds["a"], (std::vector<int>{5, 10}));
}

TEST_F(SpawnScheduleTest, RestoredRunRepeatsTheOneOffOfItsSecondAndOpensWithAWave) {
    AddConfig("MonsterRepeatSpawnConfig", R"({"id":"1","spawnTime":0,"monsterIds":["a"],"maxCountInCamera":100,)"
                                          R"("perSpawnRange":[2,2],"interval":10})");
    AddConfig("MonsterOnceSpawnConfig", R"({"id":"1","spawnTime":125,"monsterIds":["boss"],"spawnType":3})");
    AddConfig("LevelConfig",
              R"({"id":"9","repeatSpawnConfig":"1-1","onceSpawnConfig":"1-1","repeatMonsterCountRatio":1})");
    eng::test::WriteText(DataFile("ResumeBattleData"),
                         R"({"heroId":"1","levelId":"9","battleStatus":2,"battleTime":125})");
    // The record has to be written before it is loaded, and loaded before the run resumes from it.
    battle().LoadResumeBattleData();
    StartRun("9", true);
    // No battle second has passed since the start, so both results come from the opening step
    // alone. The wave of two comes at 125, although an interval of 10 counted from 0 would give
    // 120 and 130.
    EXPECT_EQ(spawnSeconds["boss"], std::vector<int>{125});
    EXPECT_EQ(spawnSeconds["a"], (std::vector<int>{125, 125}));
}

struct IdLimitCase {
    const char* name;
    const char* range;
    const char* entryId;  // the one entry of the range with a record
    bool capped;          // longer than a schedule can be: only its start is read
    friend void PrintTo(const IdLimitCase& c, std::ostream* os) { *os << c.name; }
};

class SpawnIdLimitTest : public SpawnScheduleTest, public testing::WithParamInterface<IdLimitCase> {};

// The observed fault: a range ending at 2147483647 never finished the run start.
TEST_P(SpawnIdLimitTest, RangesAtTheIdLimitStartTheRun) {
    const IdLimitCase& c = GetParam();
    AddConfig("LevelConfig", std::string(R"({"id":"9","repeatMonsterCountRatio":1,"repeatSpawnConfig":")") + c.range +
                                 R"(","onceSpawnConfig":")" + c.range + R"("})");
    AddConfig("MonsterRepeatSpawnConfig",
              std::string(R"({"id":")") + c.entryId +
                  R"(","spawnTime":0,"monsterIds":["a"],"maxCountInCamera":100,"perSpawnRange":[1,1],"interval":100})");
    eng::LogCapture capture;

    StartRun("9");

    EXPECT_EQ(spawnSeconds["a"], std::vector<int>{0});
    EXPECT_EQ(capture.Contains("刷怪范围过大"), c.capped);
}

// The first range ends at the largest 32-bit int, where a counter stepped past the end would
// overflow; its only record sits on that last id, which must still be read. The second range is
// cut short with a log message, and its record lies near the start.
INSTANTIATE_TEST_SUITE_P(Cases, SpawnIdLimitTest,
                         testing::Values(IdLimitCase{"EndsAtTheIntLimit", "2147483640-2147483647", "2147483647", false},
                                         IdLimitCase{"WholeIdSpace", "0-2147483647", "3", true}),
                         test::kCaseName);

TEST_F(SpawnScheduleTest, MissingLevelLeavesTheRunWithoutSchedule) {
    eng::LogCapture capture;
    StartRun("no-such-level");
    // Time passes after the start so that a late release would show up too.
    BattleSeconds(5);
    EXPECT_TRUE(capture.Contains("关卡配置不存在 no-such-level"));
    EXPECT_TRUE(spawnWorld.monsters.empty());
}

}  // namespace
