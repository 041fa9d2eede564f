/*
 * Checks which levels the level store unlocks, which survival times it keeps and when it writes
 * its file. Tests start the game and run one frame before they use the manager. Those that depend
 * on steps and difficulties then receive four hand-made level records, while the others work
 * without any level config. Results are read from the store in memory or from the saved file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "meta/LevelManager.h"
#include "support/CaseName.h"
#include "support/GameTest.h"

namespace {

using ::test::PrintTo;
using wg::LevelManager;

class LevelManagerTest : public test::GameTest {
protected:
    // Two steps: "1" Normal and "2" Hard of step 1, "3" and "4" of step 2.
    void StartWithTwoSteps() {
        StartGame();
        Frames(1);
        auto& config = *wg::ConfigManager::Instance();
        // Difficulty 1 is Normal and 2 is Hard. The records go straight to the config manager,
        // once it exists.
        for (const auto* record :
             {R"({"id":"1","level":1,"difficultyLevel":1})", R"({"id":"2","level":1,"difficultyLevel":2})",
              R"({"id":"3","level":2,"difficultyLevel":1})", R"({"id":"4","level":2,"difficultyLevel":2})"})
            config.Dispatch("LevelConfig", *eng::json::Parse(record), "test");
    }
    LevelManager& levels() { return *LevelManager::Instance(); }
};

TEST_F(LevelManagerTest, NewStoreUnlocksOnlyLevelOneAndWritesTheFile) {
    StartGame();
    Frames(1);
    // No level record was delivered, so the entry for level 1 does not depend on the config.
    EXPECT_TRUE(levels().IsUnlock("1"));
    EXPECT_FALSE(levels().IsUnlock("2"));
    EXPECT_EQ(ReadDataFile("LevelStoreData"),
              R"({"levelStoreList":[{"levelId":"1","isUnlock":true,"killBossCount":0,"maxLifeTime":0}]})");
}

TEST_F(LevelManagerTest, EntriesWithoutALevelIdAreDroppedAtLoad) {
    // Empty ids stand on both sides of the good entry, so removal has to cope with the first and
    // the last position.
    eng::test::WriteText(DataFile("LevelStoreData"),
                         R"({"levelStoreList":[{"levelId":""},{"levelId":"1","isUnlock":true},{"levelId":""}]})");
    StartGame();
    Frames(1);
    ASSERT_EQ(levels().levelStoreData().levelStoreList.size(), 1u);
    EXPECT_EQ(levels().levelStoreData().levelStoreList[0].levelId, "1");
}

// A finished battle, its length in seconds, and the levels it must open.
struct UnlockCase {
    const char* name;
    std::string levelId;
    int battleTime;
    std::vector<std::string> unlocked;  // besides "1"
};

class LevelUnlockTest : public LevelManagerTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelUnlockTest, SurvivalTimeOpensTheNextStepAndHardMode) {
    StartWithTwoSteps();
    const auto& c = GetParam();
    levels().CheckLevelUnlock(c.levelId, c.battleTime);
    std::vector<std::string> unlocked;
    for (const auto& item : levels().levelStoreData().levelStoreList)
        if (item.isUnlock && item.levelId != "1") unlocked.push_back(item.levelId);
    // Compared in store order, so the 1800 second case also requires "2" to come before "3".
    EXPECT_EQ(unlocked, c.unlocked);
}

// 1500 seconds (25 minutes) open Normal of the next step, and 1800 (30 minutes) also open Hard of
// the same step. A Hard level has no harder one to open, so "2" opens only "3". Step 2 is the
// last, so "3" opens only "4". An unknown id opens nothing.
INSTANTIATE_TEST_SUITE_P(Cases, LevelUnlockTest,
                         ::testing::Values(UnlockCase{"Normal1499", "1", 1499, {}},
                                           UnlockCase{"Normal1500", "1", 1500, {"3"}},
                                           UnlockCase{"Normal1800", "1", 1800, {"2", "3"}},
                                           UnlockCase{"Hard1800", "2", 1800, {"3"}},
                                           UnlockCase{"LastStepOpensOnlyItsHardMode", "3", 1800, {"4"}},
                                           UnlockCase{"UnknownLevel", "no-such-level", 1800, {}}),
                         test::kCaseName);

TEST_F(LevelManagerTest, LifeTimeOnlyGrowsAndAnEqualTimeWritesNothing) {
    StartGame();
    Frames(1);
    levels().RecordLifeTime("1", 600);
    Frames(1);
    // Copied now because the file is deleted next, so that a later write would be noticed.
    const std::string afterFirst = ReadDataFile("LevelStoreData");
    std::filesystem::remove(DataFile("LevelStoreData"));
    levels().RecordLifeTime("1", 600);
    // A shorter time must neither replace the record of 600 nor cause a write.
    levels().RecordLifeTime("1", 300);
    Frames(1);
    EXPECT_FALSE(std::filesystem::exists(DataFile("LevelStoreData"))) << "no change, no write";
    EXPECT_EQ(levels().GetLevelItemStoreData("1").maxLifeTime, 600);
    EXPECT_NE(afterFirst.find("\"maxLifeTime\":600"), std::string::npos);
}

}  // namespace
