/*
 * Checks prop upgrades from price to refund: what a level costs, what it adds, what a reset
 * returns and what a saved file restores. Launch delivers a currency record and two props, then
 * finishes loading, after which the coins and the addition totals are ready. Buying takes coins
 * from the inventory and records both the price and the number of upgrades. That number raises the
 * price of every prop, so the order of purchases matters. Additions follow from the current levels
 * and the config.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "meta/InventoryManager.h"
#include "meta/LobbyEvent.h"
#include "meta/PropManager.h"
#include "meta/UILimitData.h"
#include "support/CaseName.h"
#include "support/GameTest.h"
#include "support/RecordingPanelOpener.h"

namespace {

using ::test::PrintTo;
using wg::AdditionType;
using wg::CurrencyType;
using wg::PropManager;

class PropManagerTest : public test::GameTest {
protected:
    // Prop "1": three levels from base 100, attack +5 and +10 % at level 1,
    // attack +12 at level 2. Prop "2": one level of recovery. 1000 coins.
    void Launch() {
        StartGame();
        Frames(1);
        DispatchConfig("CurrencyConfig",
                       R"({"initCurrency":[{"type":1,"count":1000}],"coinName":"金币","shareMaxCount":3})");
        DispatchConfig("PropConfig", R"({"id":"1","costList":[100,200,300],"additionCountList":[)"
                                     R"({"lv":1,"type":1,"count":5},{"lv":1,"type":2,"count":0.1},)"
                                     R"({"lv":2,"type":1,"count":12}]})");
        DispatchConfig("PropConfig",
                       R"({"id":"2","costList":[100],"additionCountList":[{"lv":1,"type":11,"count":2}]})");
        FinishConfigLoading();
    }
    PropManager& props() { return *PropManager::Instance(); }
    int coins() { return wg::InventoryManager::Instance()->GetCurrencyCount(CurrencyType::Coin); }
    // Call it before Launch, which has to find the file when the game starts.
    void WriteProps(const std::string& file) { eng::test::WriteText(DataFile("PropData"), file); }

    test::RecordingPanelOpener panels;
};

// A number of upgrades since the last reset and the resulting price of prop "1" at level 0, whose
// base is 100.
struct PriceCase {
    const char* name;
    int upgradeCounts;
    int price;
};

class PropPriceTest : public PropManagerTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PropPriceTest, EveryUpgradeSinceTheResetRaisesThePriceByATenthOfItsBase) {
    // Sets the counter through the save file, so large counts need no purchases.
    WriteProps(R"({"dataList":[],"totalCoin":0,"upgradeCounts":)" + std::to_string(GetParam().upgradeCounts) + "}");
    Launch();
    EXPECT_EQ(props().GetPropUpgradeCost("1"), GetParam().price);
}

// The price is base × (1 + 0.1 × upgrades), rounded up. In single precision 1.2f lies slightly
// above 1.2, so two upgrades give just over 120 and cost 121, while the products for one and three
// upgrades round to exactly 110 and 130. A result beyond int stays at the largest int.
INSTANTIATE_TEST_SUITE_P(Cases, PropPriceTest,
                         ::testing::Values(PriceCase{"None", 0, 100}, PriceCase{"One", 1, 110},
                                           PriceCase{"TwoRoundsUpTheSinglePrecisionSum", 2, 121},
                                           PriceCase{"Three", 3, 130}, PriceCase{"Ten", 10, 200},
                                           PriceCase{"AbsurdCountSaturates", std::numeric_limits<int>::max(),
                                                     std::numeric_limits<int>::max()}),
                         test::kCaseName);

TEST_F(PropManagerTest, BuyingPaysThePriceRecordsItAndRaisesTheLevel) {
    Launch();
    std::vector<std::string> upgraded;
    eng::Subscription listening =
        wg::LobbyEvent::OnPropUpgrade().Subscribe([&](const std::string& id) { upgraded.push_back(id); });
    EXPECT_TRUE(props().BuyUpgrade("1"));
    EXPECT_TRUE(props().BuyUpgrade("2"));
    listening.End();
    // The second prop costs 110 although its own base is 100, because the first purchase has
    // already raised the count.
    EXPECT_EQ(coins(), 1000 - 100 - 110);
    EXPECT_EQ(props().GetTotalUseCoin(), 210);
    EXPECT_EQ(props().GetUpgradeCount(), 2);
    EXPECT_EQ(props().GetPropData("1").lv, 1);
    // Level 2's base 200 after two upgrades: 1.2f × 200 is 240.0000095 in single precision.
    EXPECT_EQ(props().GetPropUpgradeCost("1"), 241);
    EXPECT_EQ(upgraded, (std::vector<std::string>{"1", "2"}));
}

TEST_F(PropManagerTest, OnlyTheEntriesOfTheCurrentLevelCount) {
    Launch();
    props().BuyUpgrade("1");
    EXPECT_FLOAT_EQ(props().GetTotalAdditionCount(AdditionType::AtkUp), 5.0f);
    EXPECT_FLOAT_EQ(props().GetTotalAdditionCount(AdditionType::AtkUpPercent), 0.1f);
    props().BuyUpgrade("1");
    // Level 2 replaces level 1's entries, giving 12 and not 5 + 12 = 17. It has no percent entry,
    // so that bonus disappears.
    EXPECT_FLOAT_EQ(props().GetTotalAdditionCount(AdditionType::AtkUp), 12.0f);
    EXPECT_FLOAT_EQ(props().GetTotalAdditionCount(AdditionType::AtkUpPercent), 0.0f);
    // Also shows that asking for the missing percent total just before did not add a key.
    EXPECT_EQ(props().TotalAdditionCountDict().size(), 1u);
}

TEST_F(PropManagerTest, TopLevelHasNoPriceAndCannotBeBought) {
    Launch();
    EXPECT_TRUE(props().BuyUpgrade("2"));
    // costList has a single price, so level 1 is the top. Zero here means that there is nothing to
    // buy, not that the level is free, and BuyUpgrade must refuse it.
    EXPECT_EQ(props().GetPropUpgradeCost("2"), 0);
    EXPECT_FALSE(props().BuyUpgrade("2"));
    EXPECT_EQ(props().GetPropData("2").lv, 1);
    props().GrantFreeLevel("2");
    EXPECT_EQ(props().GetPropData("2").lv, 1) << "no level beyond the top";
}

TEST_F(PropManagerTest, PropWithoutConfigHasNoPriceAndIsLogged) {
    Launch();
    eng::LogCapture log;
    EXPECT_EQ(props().GetPropUpgradeCost("77"), 0);
    EXPECT_TRUE(log.Contains("配置表不存在 77"));
    EXPECT_FALSE(props().BuyUpgrade("77"));
}

TEST_F(PropManagerTest, TooFewCoinsShowsTheCoinReactionAndBuysNothing) {
    // 100 × (1 + 0.1 × 100) = 1100, which is 100 more than the starting coins.
    WriteProps(R"({"dataList":[],"totalCoin":0,"upgradeCounts":100})");  // price 1100
    Launch();
    EXPECT_FALSE(props().BuyUpgrade("1"));
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(props().GetPropData("1").lv, 0);
    ASSERT_NE(panels.LastData<wg::UILimit_UIData>(wg::kLimitPanel), nullptr) << "the free coin claim is offered";
}

TEST_F(PropManagerTest, ResetRefundsTheRecordedCoinsAndRestoresBasePrices) {
    Launch();
    props().BuyUpgrade("1");
    props().BuyUpgrade("2");
    int allUpgrades = 0;
    eng::Subscription listening = wg::LobbyEvent::OnPropAllUpgrade().Subscribe([&] { ++allUpgrades; });
    props().ResetWithRefund();
    listening.End();
    // 1000 - 100 - 110 leaves 790, and the recorded 210 bring it back to 1000.
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(props().GetPropData("1").lv, 0);
    EXPECT_EQ(props().GetPropUpgradeCost("1"), 100);
    EXPECT_TRUE(props().TotalAdditionCountDict().empty());
    // The whole reset raises one event, not one for each prop.
    EXPECT_EQ(allUpgrades, 1);
    EXPECT_TRUE(panels.MessageTexts().empty()) << "no gain message for a refund";
}

TEST_F(PropManagerTest, ResetWithNothingSpentDoesNothing) {
    Launch();
    int allUpgrades = 0;
    eng::Subscription listening = wg::LobbyEvent::OnPropAllUpgrade().Subscribe([&] { ++allUpgrades; });
    props().ResetWithRefund();
    listening.End();
    // With no recorded coins the reset stops before its event, so listeners are not told of a
    // change that did not happen.
    EXPECT_EQ(allUpgrades, 0);
    EXPECT_EQ(coins(), 1000);
}

TEST_F(PropManagerTest, FreeRingLevelRaisesLaterPricesAndIsRefunded) {
    Launch();
    // No coins are taken, but the level's price of 100 is recorded and the upgrade is counted. The
    // next price is therefore 110, and the reset pays out 100 coins that were not spent.
    props().GrantFreeLevel("2");
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(props().GetPropData("2").lv, 1);
    EXPECT_FLOAT_EQ(props().GetTotalAdditionCount(AdditionType::HpRecoveryUp), 2.0f);
    EXPECT_EQ(props().GetPropUpgradeCost("1"), 110);
    props().ResetWithRefund();
    EXPECT_EQ(coins(), 1100) << "the refund counts the free level's price";
}

TEST_F(PropManagerTest, LevelsSurviveARestartAndTheTotalsAreRebuilt) {
    Launch();
    props().BuyUpgrade("1");
    // Ends the frame so that the purchase is saved before the restart.
    Frames(1);
    RestartGame();
    DispatchConfig("PropConfig",
                   R"({"id":"1","costList":[100,200],"additionCountList":[{"lv":1,"type":1,"count":5}]})");
    FinishConfigLoading();
    EXPECT_EQ(props().GetPropData("1").lv, 1);
    EXPECT_FLOAT_EQ(props().GetTotalAdditionCount(AdditionType::AtkUp), 5.0f);
    // The upgrade count survived as well: level 2's base of 200 × 1.1 is 220.
    EXPECT_EQ(props().GetPropUpgradeCost("1"), 220);
}

// A prop save file as raw text and the values expected for prop "1" after launching on it.
struct PropFileCase {
    const char* name;
    std::string file;
    int lv1;
    float atkUp;
    int priceOf1;
    // The recorded coins that a reset would return; the test itself performs no reset.
    int refund;
};

class PropFileTest : public PropManagerTest, public ::testing::WithParamInterface<PropFileCase> {};

TEST_P(PropFileTest, LoadsASoundRecord) {
    const auto& c = GetParam();
    WriteProps(c.file);
    eng::LogCapture quiet;
    Launch();
    EXPECT_EQ(props().GetPropData("1").lv, c.lv1);
    EXPECT_FLOAT_EQ(props().GetTotalAdditionCount(AdditionType::AtkUp), c.atkUp);
    EXPECT_EQ(props().GetPropUpgradeCost("1"), c.priceOf1);
    EXPECT_EQ(props().GetTotalUseCoin(), c.refund);
}

// Missing or negative counters read as zero, so at level 1 the next price is the plain base of
// 200. Of two entries with the same id the first counts, which gives +5 attack once. A level of 9
// is kept as it is, but no config entry matches it, so it adds nothing and has no price. Entries
// with an unknown or empty id leave prop "1" at level 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PropFileTest,
    ::testing::Values(
        PropFileCase{"OlderBuildWithoutCounters", R"({"dataList":[{"id":"1","lv":1}]})", 1, 5.0f, 200, 0},
        PropFileCase{"DuplicateIdCountsOnce",
                     R"({"dataList":[{"id":"1","lv":1},{"id":"1","lv":2}],"totalCoin":100,"upgradeCounts":0})", 1, 5.0f,
                     200, 100},
        PropFileCase{"NegativeValuesReadZero",
                     R"({"dataList":[{"id":"1","lv":-3}],"totalCoin":-500,"upgradeCounts":-20})", 0, 0.0f, 100, 0},
        PropFileCase{"LevelAboveTheTopContributesNothing", R"({"dataList":[{"id":"1","lv":9}]})", 9, 0.0f, 0, 0},
        PropFileCase{"UnknownPropIsKeptAndIgnored", R"({"dataList":[{"id":"x","lv":4},{"id":"","lv":1}]})", 0, 0.0f,
                     100, 0}),
    test::kCaseName);

}  // namespace
