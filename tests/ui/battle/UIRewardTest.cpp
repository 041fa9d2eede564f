// The generic reward panel under its two shipped names, tapped as a player would.
#include "ui/battle/UIReward.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "framework/IPanelOpener.h"
#include "meta/InventoryManager.h"
#include "support/GameTest.h"
#include "support/PanelsWithAds.h"
#include "ui/UIManager.h"

namespace test {
namespace {

using wg::CurrencyCount;
using wg::CurrencyType;

class UIRewardTest : public GameTest, protected PanelsWithAds {
protected:
    void SetUp() override {
        wg::RegisterGameComponents(runtime().components());
        StartGameWithShippedConfig();
        InstallPanelsAndAds();
        Frames(1);
    }

    wg::InventoryManager& inventory() { return *wg::InventoryManager::Instance(); }
    int Balance(CurrencyType type) { return inventory().GetCurrencyCount(type); }
    // The data is taken by value, so setting the callback here leaves the caller's copy as it was.
    // The callback writes to heard_ through this, which ties it to the life of the fixture.
    void Open(const std::string& name, wg::UIReward_UIData data) {
        data.onBtnClick = [this](bool byAd) { heard_.Add(byAd ? "byAd" : "plain"); };
        wg::Panels::OpenUI(name, std::move(data));
        Frames(30);
        // A failure here ends Open() but not the test that called it.
        ASSERT_TRUE(wg::UIManager::Instance()->HasUI(name));
    }

    // Holds one entry for each callback, "byAd" or "plain", so a joined text of a single word also
    // proves that the callback ran just once.
    CallLog heard_;
};

TEST_F(UIRewardTest, APlainClaimPaysOnceClosesAndShowsTheReward) {
    wg::UIReward_UIData data;
    data.currencyCount = {CurrencyType::Coin, 500};
    data.needChangeIcon = true;
    data.autoClose = true;
    Open("DoubleReward_Panel", data);
    // The balance is read after opening and compared as a difference, so the amount the game
    // starts with does not matter.
    const int coins = Balance(CurrencyType::Coin);

    ASSERT_TRUE(ui_.Click("DoubleReward_Panel/Window/NormalBtn"));
    // No frame has run since the first click, so this one meets a panel that is already claimed
    // and closing. A second payment would show below as 1000 instead of 500.
    EXPECT_FALSE(ui_.Click("DoubleReward_Panel/Window/NormalBtn"));
    Frames(30);

    EXPECT_EQ(Balance(CurrencyType::Coin) - coins, 500);
    EXPECT_EQ(heard_.Joined(), "plain");
    EXPECT_FALSE(wg::UIManager::Instance()->HasUI("DoubleReward_Panel"));
    EXPECT_EQ(ui_.TextOf("MessageBox_Panel/Box/Text"), "获得金币x500");
}

TEST_F(UIRewardTest, APaidClaimSpendsItsCostOrRefusesWhenItIsMissing) {
    struct Case {
        int fragments;
        bool paid;
    };
    // The price is 20: with 5 fragments the claim is refused and 5 remain, with 30 it is paid and
    // 10 remain.
    for (const Case c : {Case{5, false}, Case{30, true}}) {
        // Emptying the balance first makes it exactly c.fragments, free of the starting amount and
        // of what the previous round left.
        inventory().DecCurrencyCount(CurrencyType::Fragment, Balance(CurrencyType::Fragment));
        inventory().AddCurrencyCount(CurrencyType::Fragment, c.fragments);
        wg::UIReward_UIData data;
        data.cost = CurrencyCount{CurrencyType::Fragment, 20};
        data.currencyCount = {CurrencyType::RandomCoupon, 3};
        Open("Change_Panel", data);
        EXPECT_EQ(ui_.TextOf("Change_Panel/Window/LeftBtn/Label"), "20碎片兑换") << "the price it takes";
        const int dice = Balance(CurrencyType::RandomCoupon);
        // Both rounds share one fixture, so the log is cleared to hold this round's calls alone.
        heard_.calls.clear();

        ASSERT_TRUE(ui_.Click("Change_Panel/Window/LeftBtn"));
        Frames(30);

        EXPECT_EQ(Balance(CurrencyType::Fragment), c.paid ? c.fragments - 20 : c.fragments);
        EXPECT_EQ(Balance(CurrencyType::RandomCoupon) - dice, c.paid ? 3 : 0);
        EXPECT_EQ(heard_.Joined(), c.paid ? "plain" : "");
        // The data does not ask for autoClose, so the test closes the panel itself before the next
        // round opens it again under the same name.
        wg::Panels::CloseUI("Change_Panel");
        Frames(30);
    }
}

TEST_F(UIRewardTest, AnAdClaimPaysTheRewardTimesItsRatioWithoutTheCost) {
    wg::UIReward_UIData data;
    data.cost = CurrencyCount{CurrencyType::Fragment, 20};
    data.currencyCount = {CurrencyType::Coin, 100};
    // The ratio multiplies the reward of an ad claim: 100 x 3 pays 300. The plain claim's cost of
    // 20 fragments is set as well, to show that the ad route leaves it untaken.
    data.ratio = 3;
    data.autoClose = true;
    Open("Change_Panel", data);
    const int coins = Balance(CurrencyType::Coin);
    const int fragments = Balance(CurrencyType::Fragment);

    ASSERT_TRUE(ui_.Click("Change_Panel/Window/WatchAdBtn"));
    // The result of this tap is not checked; the single "byAd" and the 300 coins below show that
    // it adds no second claim.
    ui_.Click("Change_Panel/Window/WatchAdBtn");  // while the video plays
    Frames(30);

    EXPECT_EQ(Balance(CurrencyType::Coin) - coins, 300);
    EXPECT_EQ(Balance(CurrencyType::Fragment), fragments);
    EXPECT_EQ(heard_.Joined(), "byAd");
}

TEST_F(UIRewardTest, AnAdNotWatchedToTheEndPaysNothing) {
    // The answer has to be scripted before the tap that shows the ad. A completed video would have
    // paid 100 x 2 = 200 coins.
    network_->ScriptShow(ShowAnswer::ClosedBeforeVerify());
    wg::UIReward_UIData data;
    data.currencyCount = {CurrencyType::Coin, 100};
    data.ratio = 2;
    Open("DoubleReward_Panel", data);
    const int coins = Balance(CurrencyType::Coin);

    ASSERT_TRUE(ui_.Click("DoubleReward_Panel/Window/WatchAdBtn"));
    Frames(30);

    EXPECT_EQ(Balance(CurrencyType::Coin), coins);
    EXPECT_EQ(heard_.Joined(), "");
}

}  // namespace
}  // namespace test
