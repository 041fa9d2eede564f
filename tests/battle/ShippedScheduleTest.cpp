// Plays 30 minutes and a little more of every shipped level headless (the
// second half at double speed) and checks what the schedule released, second
// by second, against an expectation worked out from the records alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/BattleEvent.h"
#include "battle/BattleManager.h"
#include "battle/MonsterOnceSpawnConfig.h"
#include "battle/MonsterRepeatSpawnConfig.h"
#include "battle/MonsterSpawner.h"
#include "battle/SpawnIdRange.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "meta/LevelConfig.h"
#include "support/FakeBattleWorld.h"
#include "support/FakeSpawnWorld.h"
#include "support/GameTest.h"
#include "support/RecordingPanelOpener.h"

namespace {

using wg::MonsterOnceSpawnConfig;
using wg::MonsterRepeatSpawnConfig;

// Battle seconds played: the 1800 of the half hour plus 30 more, so that what follows a one-off
// entry at 1800 is checked as well.
constexpr int kRunSeconds = 1830;
// Battle second from which the clock runs double, halfway through the 1800.
constexpr int kDoubleSpeedFrom = 900;

// Collects the records of a range such as "1-20" in ascending id order, the order in which the
// schedule works through them. An id without a record is skipped, so the result can be empty. The
// text must be a well-formed range, since the parsed value is read directly.
template <class Entry>
std::vector<const Entry*> RangeEntries(const wg::ConfigData<Entry>& table, const std::string& rangeText) {
    std::vector<const Entry*> entries;
    const auto range = wg::ParseSpawnIdRange(rangeText, "test");
    for (int k = range->first; k <= range->last; ++k) {
        if (const Entry* entry = table.Get(std::to_string(k))) entries.push_back(entry);
    }
    return entries;
}

// The second each entry becomes current: its spawn time, but never in the
// same second as the entry before it. The first is current from the start
// when it is due at 0.
template <class Entry>
std::vector<int> CurrentFrom(const std::vector<const Entry*>& entries) {
    // Spawn times 0, 5, 5 give 0, 5, 6. Spawn times 20, 10 give 20, 21, so the second entry there
    // gets its turn eleven seconds late.
    std::vector<int> seconds;
    for (const Entry* entry : entries) {
        const int earliest = seconds.empty() ? 0 : seconds.back() + 1;
        seconds.push_back(seconds.empty() && entry->spawnTime <= 0 ? 0 : std::max(entry->spawnTime, earliest));
    }
    return seconds;
}

// Counts the positions in the formation's asset file, read from disk and not through the game's
// loader, so the expected number does not lean on the code under test.
int FormationSize(const std::string& address) {
    std::ifstream file(std::string(WG_ASSETS_DIR) + "/" + address + ".json");
    const auto json = eng::json::Json::parse(file, nullptr, false);
    return static_cast<int>(json.at("components").at(0).at("posList").size());
}

// What one second should release; a null pointer means no wave or no one-off entry. One of each is
// enough, because the entries' wave spans do not overlap and no two entries become current in the
// same second.
struct ExpectedSecond {
    const MonsterRepeatSpawnConfig* wave = nullptr;
    const MonsterOnceSpawnConfig* once = nullptr;
};

// What each second should release, from the records.
std::map<int, ExpectedSecond> ExpectedReleases(const wg::ConfigRegistry& r, const wg::LevelConfig& level) {
    std::map<int, ExpectedSecond> expected;
    const auto repeats = RangeEntries(r.Table<wg::MonsterRepeatSpawnConfig>(), level.repeatSpawnConfig);
    const auto repeatFrom = CurrentFrom(repeats);
    for (std::size_t k = 0; k < repeats.size(); ++k) {
        // An entry's waves stop before the second in which the next entry takes over. The last
        // entry runs through second 1830 itself, hence the + 1.
        const int until = k + 1 < repeats.size() ? repeatFrom[k + 1] : kRunSeconds + 1;
        // The run opens with a wave; a later entry counts its first second towards its interval.
        const int first = k == 0 ? 0 : repeatFrom[k] + repeats[k]->interval - 1;
        // An entry current from second 10 with an interval of 3 releases at 12, 15, 18 and so on.
        // The interval must be positive for the loop to end.
        for (int t = first; t < until; t += repeats[k]->interval) expected[t].wave = repeats[k];
    }
    const auto onces = RangeEntries(r.Table<wg::MonsterOnceSpawnConfig>(), level.onceSpawnConfig);
    const auto onceFrom = CurrentFrom(onces);
    for (std::size_t j = 0; j < onces.size(); ++j) {
        // A one-off entry is released only in the very second it asks for. One that became current
        // later, behind another entry, is left out of the expectation.
        if (onceFrom[j] == onces[j]->spawnTime && onceFrom[j] <= kRunSeconds) expected[onceFrom[j]].once = onces[j];
    }
    return expected;
}

// Number of monsters a one-off entry brings: none for a battle item, one per position for a
// formation, the count rounded up for a radius (2.5 gives 3), and one otherwise.
int OnceMonsterCount(const MonsterOnceSpawnConfig& entry) {
    if (entry.createType == wg::MonsterOnceCreateType::BattleItem) return 0;
    switch (entry.spawnType) {
        case wg::MonsterOnceSpawnType::Formation: return FormationSize(entry.formationConfig.address());
        case wg::MonsterOnceSpawnType::Radius: return static_cast<int>(std::ceil(entry.count));
        default: return 1;
    }
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class ShippedScheduleTest : public test::GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        wg::RegisterGameComponents(runtime().components());
        StartGameWithShippedConfig();
        runtime().assets().SetLatencyFrames(0);  // formations land in the second that asked for them
        battle().SetBattleWorld(&world);
        battle().SetAccount(std::make_unique<test::RecordingBattleAccount>(log));
        spawnWorld.liveEnemies = 0;  // the enemy cap is covered on its own
        // Files each requested monster under the current battle second, in request order; the
        // checks rely on both.
        spawnWorld.onMonster = [this](const wg::MonsterSpawnRequest& request) {
            monstersAt[battle().BattleTime()].push_back(request.monsterId);
        };
        spawning = wg::BattleEvent::OnBattleTimeChange().Subscribe(
            [this](const int& time) { spawner.CreateMonsters(battle().LevelData(), time); });
    }
    void TearDown() override {
        // Ended before the base class tears the game down, because the callback captures this
        // fixture and uses its spawner.
        spawning.End();
        GameTest::TearDown();
    }

    wg::BattleManager& battle() { return *wg::BattleManager::Instance(); }

    void Play(const std::string& levelId) {
        battle().SetBattleLevelId(levelId);
        battle().PrestartBattle();
        // The opening second is released by this direct call, later ones through the time-change
        // subscription. The level id and the prestart come first because the call passes on the
        // level data and the battle time.
        spawner.CreateMonsters(battle().LevelData(), battle().BattleTime());
        battle().StartBattle();
        while (battle().BattleTime() < kRunSeconds) {
            // Set anew before each frame: a 0.1 s frame moves the battle by 0.1 s up to second 900
            // and by 0.2 s from there on, so a frame stays well below one battle second.
            runtime().time().SetTimeScale(battle().BattleTime() < kDoubleSpeedFrom ? 1.0f : 2.0f);
            runtime().RunFrame(0.1f);
        }
    }

    // Declaration order matters here: world is built from log, and spawner from spawnWorld.
    test::CallLog log;
    test::FakeBattleWorld world{log};
    test::RecordingPanelOpener panels;
    test::FakeSpawnWorld spawnWorld;
    wg::MonsterSpawner spawner{spawnWorld};
    eng::Subscription spawning;
    std::map<int, std::vector<std::string>> monstersAt;
};

TEST_P(ShippedScheduleTest, ReleasesEveryWaveAndOneOffOfThirtyMinutesOnTime) {
    const wg::LevelConfig* level = wg::ConfigManager::Instance()->Table<wg::LevelConfig>().Get(GetParam());
    ASSERT_NE(level, nullptr);
    const auto expected = ExpectedReleases(*wg::ConfigManager::Instance(), *level);

    Play(GetParam());

    // Items are not counted among the monsters, so they get their own check. The map yields the
    // expected seconds in ascending order, which lets them be paired by index with the items the
    // world recorded.
    std::vector<int> itemSeconds;
    for (const auto& [t, release] : expected) {
        if (release.once && release.once->createType == wg::MonsterOnceCreateType::BattleItem) itemSeconds.push_back(t);
    }
    ASSERT_EQ(spawnWorld.items.size(), itemSeconds.size());
    for (std::size_t i = 0; i < spawnWorld.items.size(); ++i) {
        EXPECT_TRUE(Contains(expected.at(itemSeconds[i]).once->itemIds, spawnWorld.items[i].itemId));
    }

    // Visits each second of the run, not just the expected ones, so that a release in a quiet
    // second fails too.
    for (int t = 0; t <= kRunSeconds; ++t) {
        const auto found = expected.find(t);
        const ExpectedSecond release = found == expected.end() ? ExpectedSecond{} : found->second;
        const auto got = monstersAt.find(t);
        const std::vector<std::string> none;
        const std::vector<std::string>& monsters = got == monstersAt.end() ? none : got->second;
        const int onceCount = release.once ? OnceMonsterCount(*release.once) : 0;
        // The log does not say which entry a monster came from, so the one-off share is subtracted
        // and the rest is taken as the wave.
        const int waveCount = static_cast<int>(monsters.size()) - onceCount;
        EXPECT_GE(waveCount, 0) << "second " << t << ": the one-off entry is short of monsters";
        if (release.wave) {
            // Both ends of the range are scaled and then rounded up: a ratio of 1.5 with a range
            // of 1 to 3 allows 2 to 5 monsters.
            const float ratio = level->repeatMonsterCountRatio;
            const auto& range = release.wave->perSpawnRange;
            EXPECT_GE(waveCount, static_cast<int>(std::ceil(ratio * static_cast<float>(range[0])))) << "second " << t;
            EXPECT_LE(waveCount, static_cast<int>(std::ceil(ratio * static_cast<float>(range[1])))) << "second " << t;
        } else {
            EXPECT_EQ(waveCount, 0) << "second " << t;
        }
        // Surplus monsters without a wave have no id list to be compared with, and the loop below
        // would read through a null pointer.
        if (waveCount < 0 || (waveCount > 0 && !release.wave)) continue;  // reported above
        for (int i = 0; i < static_cast<int>(monsters.size()); ++i) {
            // Within one second the wave's monsters are requested before the one-off's, so the
            // first waveCount ids belong to the wave.
            const auto& ids = i < waveCount ? release.wave->monsterIds : release.once->monsterIds;
            EXPECT_TRUE(Contains(ids, monsters[i])) << "second " << t << ": " << monsters[i];
        }
    }
}

// A one-off entry that waits behind one with a later time never spawns.
TEST_P(ShippedScheduleTest, EveryOneOffEntryOfTheLevelGetsItsSecond) {
    const auto& r = *wg::ConfigManager::Instance();
    const wg::LevelConfig* level = r.Table<wg::LevelConfig>().Get(GetParam());
    ASSERT_NE(level, nullptr);
    const auto onces = RangeEntries(r.Table<wg::MonsterOnceSpawnConfig>(), level->onceSpawnConfig);
    const auto from = CurrentFrom(onces);
    for (std::size_t j = 0; j < onces.size(); ++j) EXPECT_EQ(from[j], onces[j]->spawnTime) << onces[j]->id;
    // Stops the test here for an empty list, because back() needs an element.
    ASSERT_FALSE(onces.empty());
    EXPECT_EQ(onces.back()->spawnTime, 1800) << "the final boss (or its door) comes at 30:00";
}

// The values are level ids; the generator turns them into case names such as Level3.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShippedScheduleTest, testing::Values("1", "2", "3", "4", "5", "6"),
                         [](const auto& info) { return "Level" + std::string(info.param); });

class ShippedLevelsTest : public test::GameTest {};

// The map selection and the unlock chain find step N's variants under these ids.
TEST_F(ShippedLevelsTest, AreThreeStepsOfNormalThenHard) {
    StartGameWithShippedConfig();
    const auto& levels = wg::ConfigManager::Instance()->Table<wg::LevelConfig>();
    EXPECT_EQ(levels.GetAll().size(), 6u);
    for (int step = 1; step <= 3; ++step) {
        for (const auto difficulty : {wg::LevelDifficulty::Normal, wg::LevelDifficulty::Hard}) {
            // Step 1 gives ids 1 and 2, step 3 gives 5 and 6: the odd id is normal, the even one
            // after it hard.
            const int id = 2 * step - (difficulty == wg::LevelDifficulty::Normal ? 1 : 0);
            const wg::LevelConfig* level = levels.Get(std::to_string(id));
            ASSERT_NE(level, nullptr) << id;
            EXPECT_EQ(level->level, step) << id;
            EXPECT_EQ(level->difficultyLevel, difficulty) << id;
        }
    }
}

}  // namespace
