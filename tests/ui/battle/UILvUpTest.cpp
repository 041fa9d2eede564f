// The level-up offer as the player meets it in a shipped battle: the panel
// opens over the paused run and is driven by taps on its cards and buttons.
#include "ui/battle/UILvUp.h"

#include <gtest/gtest.h>

#include <string>

#include "meta/InventoryManager.h"
#include "ui/battle/BattlePanelFixture.h"

namespace test {
namespace {

using wg::CurrencyType;

constexpr char kPanel[] = "LvUp_Panel";
constexpr char kChangeBtn[] = "LvUp_Panel/Window/ChangeBtn";
constexpr char kAllNeedBtn[] = "LvUp_Panel/Window/AllNeedBtn";

// Cards are numbered from 0 to 3, and the same index addresses lvUpInfoDataList(), so CardPath(0)
// shows the entry at(0).
std::string CardPath(int i) { return "LvUp_Panel/Window/Cards/Card" + std::to_string(i); }

class UILvUpTest : public BattlePanelTest {
protected:
    void SetUp() override {
        BattlePanelTest::SetUp();
        EnterBattle();
    }

    // The cast result is dereferenced unchecked, so the panel must be open: call this after
    // LevelUp() or a HasUI check, and copy out what is needed before a tap closes the offer.
    wg::UILvUp& Offer() { return *dynamic_cast<wg::UILvUp*>(panels().GetUI(kPanel)); }
    wg::InventoryManager& inventory() { return *wg::InventoryManager::Instance(); }
    int Dice() { return inventory().GetCurrencyCount(CurrencyType::RandomCoupon); }
    void SetDice(int dice) {
        // Taking the whole balance first makes the count exactly dice whatever was held before, so
        // a loop can call this again for its next case.
        inventory().DecCurrencyCount(CurrencyType::RandomCoupon, Dice());
        inventory().AddCurrencyCount(CurrencyType::RandomCoupon, dice);
    }

    // A level's worth of experience, then the offer's load, open and tap guard.
    void LevelUp() {
        battle().AddExp(100000);
        Frames(30);
        // A failed ASSERT returns from LevelUp() alone; the calling test would still go on to use
        // Offer().
        ASSERT_TRUE(panels().HasUI(kPanel));
    }
    int UsableCards() {
        int usable = 0;
        for (int i = 0; i < 4; ++i)
            if (ui_.IsVisible(CardPath(i) + "/Bg")) ++usable;
        return usable;
    }
};

TEST_F(UILvUpTest, ALevelUpPausesTheRunAndTakingACardGainsItAndResumes) {
    LevelUp();
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);
    const wg::LvUpInfoData first = Offer().lvUpInfoDataList().at(0);
    ASSERT_NE(first.skillConfig, nullptr);
    const int before = HeldLv(first.skillConfig->id);
    EXPECT_EQ(ui_.TextOf(CardPath(0) + "/NameText"), first.skillConfig->skillName);
    // lv is the level the card leads to, so a new skill offered at level 1 reads "新\nLv.1". The
    // parentheses keep the number on both branches; without them the + would bind to "Lv." alone.
    EXPECT_EQ(ui_.TextOf(CardPath(0) + "/NewTipText"), (first.isNew ? "新\nLv." : "Lv.") + std::to_string(first.lv));

    ASSERT_TRUE(ui_.Click(CardPath(0)));
    Frames(30);

    EXPECT_EQ(HeldLv(first.skillConfig->id), before + 1);
    EXPECT_EQ(HeldLv(first.skillConfig->id), first.lv);
    EXPECT_FALSE(panels().HasUI(kPanel));
    EXPECT_TRUE(battle().IsInPlay());
}

TEST_F(UILvUpTest, ASecondTapWhileClosingTakesNothingMore) {
    LevelUp();
    const wg::LvUpInfoData first = Offer().lvUpInfoDataList().at(0);
    const wg::LvUpInfoData second = Offer().lvUpInfoDataList().at(1);

    ASSERT_TRUE(ui_.Click(CardPath(0)));
    // No frame runs between these clicks, so they arrive while the first one is still closing the
    // panel.
    EXPECT_FALSE(ui_.Click(CardPath(1)));
    EXPECT_FALSE(ui_.Click(kAllNeedBtn));
    Frames(30);

    EXPECT_EQ(HeldLv(first.skillConfig->id), first.lv);
    // An offer's lv is one above the held level, so lv - 1 means the second skill was left alone.
    EXPECT_EQ(HeldLv(second.skillConfig->id), second.lv - 1);
}

TEST_F(UILvUpTest, TapsRightAfterTheOfferOpensAreIgnored) {
    battle().AddExp(100000);
    // LevelUp() would not do here, because its 30 frames outlast the tap guard.
    Frames(14);  // open, less than 0.3 s ago
    ASSERT_TRUE(panels().HasUI(kPanel));
    const wg::LvUpInfoData first = Offer().lvUpInfoDataList().at(0);
    ui_.Click(CardPath(0));
    Frames(1);
    EXPECT_TRUE(panels().HasUI(kPanel));
    EXPECT_EQ(HeldLv(first.skillConfig->id), first.lv - 1);
}

TEST_F(UILvUpTest, ARerollSpendsTwoDiceAndMakesEveryCardUsable) {
    SetDice(3);
    LevelUp();

    ASSERT_TRUE(ui_.Click(kChangeBtn));
    Frames(1);

    // A reroll costs 2, so 3 - 2 leaves 1.
    EXPECT_EQ(Dice(), 1);
    EXPECT_EQ(Offer().upInfoCount(), 4);
    EXPECT_EQ(UsableCards(), 4);
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);
}

TEST_F(UILvUpTest, TakeAllSpendsFourDiceTakesEveryUsableCardAndResumes) {
    SetDice(4);
    LevelUp();
    // The list and the count are copied before the tap, because the offer is gone once the frames
    // have run.
    const std::vector<wg::LvUpInfoData> offers = Offer().lvUpInfoDataList();
    const int usable = Offer().upInfoCount();

    ASSERT_TRUE(ui_.Click(kAllNeedBtn));
    Frames(30);

    EXPECT_EQ(Dice(), 0);
    // Usable cards come first in the list. With usable = 2, cards 0 and 1 reach lv while cards 2
    // and 3 stay at lv - 1.
    for (int i = 0; i < static_cast<int>(offers.size()); ++i)
        EXPECT_EQ(HeldLv(offers[i].skillConfig->id), i < usable ? offers[i].lv : offers[i].lv - 1) << i;
    EXPECT_TRUE(battle().IsInPlay());
}

TEST_F(UILvUpTest, WithoutEnoughDiceThePaidButtonsOfferAnAdAndSpendNothing) {
    struct Case {
        const char* button;
        int dice;
    };
    // Each case is one die short of its price: 1 of 2 for the reroll, 3 of 4 for taking all.
    for (const Case c : {Case{kChangeBtn, 1}, Case{kAllNeedBtn, 3}}) {
        SetDice(c.dice);
        LevelUp();
        ASSERT_TRUE(ui_.Click(c.button));
        Frames(30);

        EXPECT_EQ(Dice(), c.dice) << c.button;
        EXPECT_EQ(ui_.TextOf("Message_Panel/Window/MsgText"), "缺少道具幸运骰子，是否通过广告立即获得奖励");
        EXPECT_EQ(ui_.TextOf("Message_Panel/Window/TipText"), "(可在大厅提前配置道具数量不中断战场体验)");
        EXPECT_TRUE(ui_.IsVisible("Message_Panel/Window/RightBtn/AdMark"));
        EXPECT_TRUE(panels().HasUI(kPanel)) << "the offer waits behind the message";
        ASSERT_TRUE(ui_.Click("Message_Panel/Window/LeftBtn"));
        Frames(30);  // the message's close
        // Taking a card closes the waiting offer, so the next round's LevelUp() opens a new one.
        ASSERT_TRUE(ui_.Click(CardPath(0)));
        Frames(30);
    }
}

}  // namespace
}  // namespace test
