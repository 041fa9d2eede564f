// The start-of-battle offer and the pause sheet in a shipped battle, driven
// by taps as the player would.
#include <gtest/gtest.h>

#include "battle/BattlePanelNames.h"
#include "framework/IPanelOpener.h"
#include "meta/CommonDataManager.h"
#include "ui/battle/BattlePanelFixture.h"

namespace test {
namespace {

constexpr char kAttributePanel[] = "Attribute_Panel";
constexpr char kGetSkillBtn[] = "LoopAD_Panel/Window/GetSkillBtn";
constexpr char kLoopCloseBtn[] = "LoopAD_Panel/Window/CloseBtn";

// Covers two sheets that hold the run: the offer before it starts, which keeps it in Prepare, and
// the pause sheet during it, which keeps it in Pause.
class BattleSheetPanelsTest : public BattlePanelTest {
protected:
    // An account past its first two battles meets the start offer.
    void EnterWithStartOffer() {
        // Recorded before entering, because the offer is made on the way into the battle. The
        // result is an account with two battles behind it.
        for (int i = 0; i < 2; ++i) wg::CommonDataManager::Instance()->RecordBattleCount();
        EnterBattle();
        Frames(30);
        ASSERT_TRUE(panels().HasUI(wg::kLoopAdPanel));
    }
    void OpenPauseSheet() {
        wg::Panels::OpenUI(kAttributePanel);
        Frames(30);
        ASSERT_TRUE(panels().HasUI(kAttributePanel));
    }
};

TEST_F(BattleSheetPanelsTest, TheStartOfferHoldsTheRunUntilItIsClosedWithoutASkill) {
    EnterWithStartOffer();
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Prepare);
    EXPECT_FALSE(ui_.TextOf("LoopAD_Panel/Window/DescText").value_or("").empty());

    ASSERT_TRUE(ui_.Click(kLoopCloseBtn));
    Frames(30);
    // Start panels that follow the offer would still hold the run, so they go before the status is
    // checked.
    TapAwayTheStartPanels();

    EXPECT_TRUE(battle().IsInPlay());
    // "3" is the skill that a watched offer gives; level 0 means it is not held.
    EXPECT_EQ(HeldLv("3"), 0);
}

// The second tap and the tap on close both fall while the video plays. Neither may pay the skill
// twice or lose it, so the level must be exactly 1.
TEST_F(BattleSheetPanelsTest, AWatchedStartOfferGivesItsSkillOnceAndStartsTheRun) {
    EnterWithStartOffer();

    ASSERT_TRUE(ui_.Click(kGetSkillBtn));
    ui_.Click(kGetSkillBtn);  // a second tap while the video plays
    ui_.Click(kLoopCloseBtn);
    Frames(30);
    TapAwayTheStartPanels();

    EXPECT_EQ(HeldLv("3"), 1);
    EXPECT_TRUE(battle().IsInPlay());
    EXPECT_FALSE(panels().HasUI(wg::kLoopAdPanel));
}

TEST_F(BattleSheetPanelsTest, AStartOfferWhoseVideoIsNotWatchedGivesNothingAndStays) {
    // Scripted ahead of the tap that starts the video.
    network_->ScriptShow(ShowAnswer::ClosedBeforeVerify());
    EnterWithStartOffer();

    ASSERT_TRUE(ui_.Click(kGetSkillBtn));
    Frames(30);

    EXPECT_EQ(HeldLv("3"), 0);
    EXPECT_TRUE(panels().HasUI(wg::kLoopAdPanel));
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Prepare);
}

TEST_F(BattleSheetPanelsTest, ThePauseSheetPausesShowsTheHeldSkillsAndContinueResumes) {
    EnterBattle();
    // The hero starts with skill "1" at level 1, so one upgrade makes the first slot read Lv.2 and
    // leaves the second slot empty.
    hero().AddOrUpgradeSkill("1");
    OpenPauseSheet();

    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);
    EXPECT_EQ(ui_.TextOf("Attribute_Panel/Window/Slots/Slot0/LvText"), "Lv.2");
    EXPECT_FALSE(ui_.IsVisible("Attribute_Panel/Window/Slots/Slot1/LvText")) << "an empty slot shows no level";

    ASSERT_TRUE(ui_.Click("Attribute_Panel/Window/ContinueBtn"));
    Frames(30);
    EXPECT_TRUE(battle().IsInPlay());
}

// Two panels hold the run here. Continue closes the upper one, and the run must stay paused
// because the level-up choice below is still open.
TEST_F(BattleSheetPanelsTest, ClosingThePauseSheetOverTheLevelUpOfferLeavesTheRunPaused) {
    EnterBattle();
    battle().AddExp(100000);
    Frames(30);
    ASSERT_TRUE(panels().HasUI(wg::kLvUpPanel));
    OpenPauseSheet();

    ASSERT_TRUE(ui_.Click("Attribute_Panel/Window/ContinueBtn"));
    Frames(30);

    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);
}

TEST_F(BattleSheetPanelsTest, ReturningToTheLobbyFromThePauseSheetEndsTheRunAsADeath) {
    EnterBattle();
    OpenPauseSheet();

    ASSERT_TRUE(ui_.Click("Attribute_Panel/Window/ReturnBtn"));
    // Waits 120 frames instead of the usual 30: the sheet closes and the game-over panel opens
    // within this time.
    Frames(120);

    EXPECT_EQ(hero().Hp(), 0);
    EXPECT_TRUE(panels().HasUI(wg::kGameOverPanel));
    EXPECT_FALSE(ui_.IsVisible("GameOver_Panel/Window/ReliveBtn")) << "a run given up offers no revive";
}

}  // namespace
}  // namespace test
