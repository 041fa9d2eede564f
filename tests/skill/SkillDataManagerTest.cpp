/*
 * Checks how each skill's unlock and pick flags are kept and carried from one launch to the next
 * through the SkillData file. Launch starts or restarts the game, feeds in two skill configs and
 * ends config loading; the tests then read or change flags through the manager. Tests that depend
 * on a save run a frame first, so that the change is on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "skill/SkillDataManager.h"
#include "support/GameTest.h"

namespace {

using wg::SkillDataManager;

class SkillDataManagerTest : public test::GameTest {
protected:
    // Skill "101" is unlocked from the start, "201" is not.
    void Launch(bool restart = false) {
        StartOrRestartGame(restart);
        DispatchConfig("SkillConfig", R"({"id":"101","initIsUnlock":true})");
        DispatchConfig("SkillConfig", R"({"id":"201","initIsUnlock":false})");
        FinishConfigLoading();
    }
    SkillDataManager& skills() { return *SkillDataManager::Instance(); }
};

TEST_F(SkillDataManagerTest, EverySkillGetsARecordWithItsInitialUnlock) {
    Launch();
    Frames(1);
    EXPECT_TRUE(skills().SkillIsUnlock("101"));
    EXPECT_FALSE(skills().SkillIsUnlock("201"));
    EXPECT_FALSE(skills().SkillIsUnlock("999")) << "no record";
    EXPECT_EQ(skills().GetSkillData("999"), nullptr);
    EXPECT_EQ(
        ReadDataFile("SkillData"),
        R"({"dataList":[{"id":"101","hasPick":false,"isUnlock":true},{"id":"201","hasPick":false,"isUnlock":false}]})");
}

TEST_F(SkillDataManagerTest, UnlocksAndPicksSurviveARestart) {
    Launch();
    skills().UnlockSkill("201");
    skills().PickSkill("101");
    Frames(1);
    Launch(/*restart=*/true);
    EXPECT_TRUE(skills().SkillIsUnlock("201"));
    EXPECT_TRUE(skills().GetSkillData("101")->hasPick);
}

// A skill unlocked before its record exists must not lose the unlock.
TEST_F(SkillDataManagerTest, UnlockBeforeTheRecordExistsIsSaved) {
    // No config has been sent yet, so the unlock comes before the record. The later config with
    // initIsUnlock false must not undo it.
    StartGame();
    Frames(1);
    skills().UnlockSkill("201");
    DispatchConfig("SkillConfig", R"({"id":"201","initIsUnlock":false})");
    FinishConfigLoading();
    Frames(1);
    Launch(/*restart=*/true);
    EXPECT_TRUE(skills().SkillIsUnlock("201"));
}

TEST_F(SkillDataManagerTest, PickingAgainWritesNothing) {
    Launch();
    skills().PickSkill("101");
    Frames(1);
    // With the file gone, a save caused by the second pick would show by creating it again.
    std::filesystem::remove(DataFile("SkillData"));
    skills().PickSkill("101");
    Frames(1);
    EXPECT_FALSE(std::filesystem::exists(DataFile("SkillData")));
}

TEST_F(SkillDataManagerTest, FirstRecordOfADuplicateIdWinsAndOlderFilesLoad) {
    // The file exists before launch. The first "201" entry, true, wins over the second, and "101"
    // has no flags, so both read as false even though its config starts unlocked.
    eng::test::WriteText(DataFile("SkillData"),
                         R"({"dataList":[{"id":"201","isUnlock":true},{"id":"201","isUnlock":false},{"id":"101"},)"
                         R"({"id":"","isUnlock":"yes"}]})");
    eng::LogCapture quiet;
    Launch();
    EXPECT_TRUE(skills().SkillIsUnlock("201"));
    EXPECT_FALSE(skills().SkillIsUnlock("101")) << "a stored record keeps its own value";
    EXPECT_FALSE(skills().GetSkillData("101")->hasPick);
}

}  // namespace
