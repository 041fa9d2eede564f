/*
 * Runs the currency inventory inside a started game and checks balances, the save file, update
 * events and the panels it opens. Launch starts or restarts the game, delivers the currency record
 * and finishes config loading, and a new account has its starting balances from then on. The
 * fixture records currency updates and opened panels across the whole test, so a test that cares
 * only about later updates clears the list first. Balances change at once but reach the disk when
 * a frame ends, which is why Frames(1) comes before checks of the file. A prepared save file has
 * to be written before Launch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "meta/CommonDataManager.h"
#include "meta/InventoryManager.h"
#include "meta/LobbyEvent.h"
#include "meta/UILimitData.h"
#include "platform/WatchAdChannel.h"
#include "support/CaseName.h"
#include "support/GameTest.h"
#include "support/RecordingPanelOpener.h"

namespace {

using ::test::PrintTo;
using wg::CurrencyType;
using wg::InventoryManager;

constexpr int kMax = std::numeric_limits<int>::max();

// Starting balances 500 coins and 3 dice; three free claims a day.
constexpr const char* kCurrencyConfig =
    R"({"initCurrency":[{"type":1,"count":500},{"type":3,"count":3}],)"
    R"("coinName":"金币","fragmentName":"碎片","randomCouponName":"骰子","shareMaxCount":3})";

class InventoryManagerTest : public test::GameTest {
protected:
    // Subscribes ahead of the launch, so the updates raised by the starting grant are recorded
    // too.
    void SetUp() override {
        listening =
            wg::LobbyEvent::OnCurrencyUpdate().Subscribe([this](CurrencyType type) { updates.push_back(type); });
    }

    // A launch up to the end of config loading.
    void Launch(bool restart = false) {
        StartOrRestartGame(restart);
        // The record must arrive before loading finishes, because the grant is decided at that
        // point. A launch that finishes without it pays nothing.
        DispatchConfig("CurrencyConfig", kCurrencyConfig);
        FinishConfigLoading();
    }
    // Looked up on every call, so no test holds a reference across a restart.
    InventoryManager& inventory() { return *InventoryManager::Instance(); }

    std::vector<CurrencyType> updates;
    // Declared after updates and therefore destroyed before it, as the callback appends to that
    // vector.
    eng::Subscription listening;
    test::RecordingPanelOpener panels;
};

TEST_F(InventoryManagerTest, NewAccountGetsTheStartingBalancesOnceAcrossRestarts) {
    Launch();
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::Coin), 500);
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::RandomCoupon), 3);
    // The grant raises one update per configured entry, in the order of initCurrency.
    EXPECT_EQ(updates, (std::vector{CurrencyType::Coin, CurrencyType::RandomCoupon}));
    inventory().DecCurrencyCount(CurrencyType::Coin, 200);
    // Lets the frame end so that the spent balance is on disk before the restart.
    Frames(1);

    Launch(/*restart=*/true);
    // 500 - 200 = 300. A second grant would show as 800 if added, or as 500 if it replaced the
    // balance.
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::Coin), 300);
    EXPECT_EQ(ReadDataFile("InventoryData"),
              R"({"firstInit":true,"dataList":[{"type":1,"count":300},{"type":3,"count":3}]})");
}

TEST_F(InventoryManagerTest, WithoutTheCurrencyRecordTheGrantWaitsForALaunchThatHasIt) {
    StartGame();
    Frames(1);
    eng::LogCapture log;
    FinishConfigLoading();
    EXPECT_TRUE(log.Contains("配置表不存在 CurrencyConfig"));
    // The flag has to stay false when nothing could be granted. Setting it here would cost the
    // account its starting balances for good.
    EXPECT_FALSE(inventory().storeData().firstInit);
    Frames(1);

    Launch(/*restart=*/true);
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::Coin), 500);
}

TEST_F(InventoryManagerTest, NeverHeldCurrencyReadsZeroAndAddingCreatesItsEntry) {
    Launch();
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::Fragment), 0);
    // A requirement of zero is met even without an entry, while a requirement of one is not.
    EXPECT_TRUE(inventory().HasCurrencyCount(CurrencyType::Fragment, 0));
    EXPECT_FALSE(inventory().HasCurrencyCount({CurrencyType::Fragment, 1}));
    Frames(1);
    inventory().AddCurrencyCount(CurrencyType::Fragment, 4);
    Frames(1);
    EXPECT_NE(ReadDataFile("InventoryData").find(R"({"type":2,"count":4})"), std::string::npos);
}

TEST_F(InventoryManagerTest, SpendingANeverHeldCurrencyChangesNothing) {
    Launch();
    Frames(1);
    // With the file gone, its reappearance would prove a write. The frame before has already
    // flushed the grant, so no older change can bring it back.
    std::filesystem::remove(DataFile("InventoryData"));
    updates.clear();
    inventory().DecCurrencyCount(CurrencyType::Fragment, 5);
    Frames(1);
    EXPECT_TRUE(updates.empty());
    EXPECT_FALSE(std::filesystem::exists(DataFile("InventoryData")));
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::Fragment), 0);
}

TEST_F(InventoryManagerTest, ChangesOfOneFrameAreWrittenOnceAtItsEnd) {
    Launch();
    Frames(1);
    std::filesystem::remove(DataFile("InventoryData"));
    inventory().AddCurrencyCount(CurrencyType::Coin, 50);
    inventory().DecCurrencyCount(CurrencyType::RandomCoupon, 1);
    EXPECT_FALSE(std::filesystem::exists(DataFile("InventoryData"))) << "not before the frame ends";
    Frames(1);
    // 500 + 50 coins and 3 - 1 dice appear together, so both changes went into the state that was
    // saved.
    EXPECT_EQ(ReadDataFile("InventoryData"),
              R"({"firstInit":true,"dataList":[{"type":1,"count":550},{"type":3,"count":2}]})");
}

// A directory in the save file's place makes every write fail, as a full disk would.
TEST_F(InventoryManagerTest, CoinsEarnedWhileWritesFailReachTheDiskAtQuit) {
    Launch();
    Frames(1);
    std::filesystem::remove(DataFile("InventoryData"));
    // The child directory keeps the path non-empty, so a plain remove could not clear it either.
    std::filesystem::create_directories(DataFile("InventoryData") + "/blocked");
    {
        eng::LogCapture failedWrites;
        inventory().AddCurrencyCount(CurrencyType::Coin, 400);
        Frames(1);
    }
    // The path must be free again before the restart, since quitting the old game is the pending
    // change's next chance to be written.
    std::filesystem::remove_all(DataFile("InventoryData"));

    Launch(/*restart=*/true);
    // 500 + 400 = 900. Had the failed write dropped the change, no file would exist and the launch
    // would grant a fresh 500.
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::Coin), 900);
}

TEST_F(InventoryManagerTest, AValueThatIsNoCurrencyIsRefused) {
    Launch();
    updates.clear();
    eng::LogCapture log;
    inventory().AddCurrencyCount(static_cast<CurrencyType>(0), 10);
    EXPECT_TRUE(log.Contains("货币类型不存在 0"));
    EXPECT_TRUE(updates.empty());
    // The two entries are the granted coins and dice; the refused type must not add a third.
    EXPECT_EQ(inventory().storeData().dataList.size(), 2u);
}

// One change applied to a saved coin balance, with the balance expected afterwards.
struct SumCase {
    const char* name;
    int balance;
    int add;  // negative: spend
    int expected;
};

class InventorySumTest : public InventoryManagerTest, public ::testing::WithParamInterface<SumCase> {};

TEST_P(InventorySumTest, SumsSaturateInsteadOfOverflowing) {
    const auto& c = GetParam();
    // firstInit is true so that the launch adds no starting coins to the balance under test.
    eng::test::WriteText(DataFile("InventoryData"),
                         R"({"firstInit":true,"dataList":[{"type":1,"count":)" + std::to_string(c.balance) + "}]}");
    Launch();
    if (c.add >= 0) {
        inventory().AddCurrencyCount(CurrencyType::Coin, c.add);
    } else {
        // DecCurrencyCount takes a positive amount, hence the negation. A case must not use the
        // smallest int, whose negation overflows.
        inventory().DecCurrencyCount(CurrencyType::Coin, -c.add);
    }
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::Coin), c.expected);
}

// kMax - 10 plus 10 lands exactly on the limit, and plus 11 would be one past it, so the result
// stays at kMax. Adding kMax to kMax checks the largest possible sum, far outside the range of
// int.
INSTANTIATE_TEST_SUITE_P(Cases, InventorySumTest,
                         ::testing::Values(SumCase{"Plain", 100, 50, 150}, SumCase{"ToTheLimit", kMax - 10, 10, kMax},
                                           SumCase{"BeyondTheLimit", kMax - 10, 11, kMax},
                                           SumCase{"HugeAddToHuge", kMax, kMax, kMax},
                                           SumCase{"SpendAll", 300, -300, 0}),
                         test::kCaseName);

// A save file as raw text and what must be readable after launching on it.
struct FileCase {
    const char* name;
    std::string file;
    int coins;
    int fragments;
    // Size of dataList after the launch, counting unreadable entries that are kept as well as
    // entries the grant adds.
    std::size_t entriesKept;
};

class InventoryFileTest : public InventoryManagerTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(InventoryFileTest, LoadsASoundBalance) {
    const auto& c = GetParam();
    eng::test::WriteText(DataFile("InventoryData"), c.file);
    eng::LogCapture quiet;
    Launch();
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::Coin), c.coins);
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::Fragment), c.fragments);
    EXPECT_EQ(inventory().storeData().dataList.size(), c.entriesKept);
}

// A file with balances but no usable firstInit counts as already granted, so 20 coins stay 20 and
// do not become 520. An empty list without the flag, or a file that cannot be parsed, gets the
// grant: 500 coins and two entries. Unsound entries stay in the list: a balance of -40 reads as 0,
// and of two coin entries the first one's 10 is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, InventoryFileTest,
    ::testing::Values(
        FileCase{"MissingFirstInitWithBalancesIsNotGrantedAgain", R"({"dataList":[{"type":1,"count":20}]})", 20, 0, 1},
        FileCase{"FirstInitOfTheWrongTypeWithBalancesIsNotGrantedAgain",
                 R"({"firstInit":"x","dataList":[{"type":1,"count":800}]})", 800, 0, 1},
        FileCase{"MissingFirstInitWithoutBalancesIsGranted", R"({"dataList":[]})", 500, 0, 2},
        FileCase{"NegativeBalanceReadsZero", R"({"firstInit":true,"dataList":[{"type":2,"count":-40}]})", 0, 0, 1},
        FileCase{"UnknownTypeIsKeptButNeverRead",
                 R"({"firstInit":true,"dataList":[{"type":9,"count":7},{"type":0,"count":7},{"type":2,"count":1}]})", 0,
                 1, 3},
        FileCase{"FirstEntryOfATypeWins",
                 R"({"firstInit":true,"dataList":[{"type":1,"count":10},{"type":1,"count":99999}]})", 10, 0, 2},
        FileCase{"CountOfTheWrongTypeReadsZero", R"({"firstInit":true,"dataList":[{"type":1,"count":"lots"}]})", 0, 0,
                 1},
        FileCase{"CorruptFileIsAFreshAccount", "\x01garbage", 500, 0, 2}),
    test::kCaseName);

TEST_F(InventoryManagerTest, GainMessageNamesTheCurrencyAndTheAmount) {
    Launch();
    // The name in the message comes from fragmentName in the config, followed by x and the amount.
    inventory().ShowGainCurrencyCountTip({CurrencyType::Fragment, 12});
    EXPECT_EQ(panels.MessageTexts(), std::vector<std::string>{"获得碎片x12"});
}

// A shortage and the reaction it must cause. When message is set, offer and watchAdDesc are not
// looked at.
struct ShortageCase {
    const char* name;
    CurrencyType type;
    bool onlyShowTip;
    int claimsToday;
    std::string message;  // empty: the free-claim panel opens instead
    wg::CurrencyCount offer;
    std::string watchAdDesc;
};

class CurrencyShortageTest : public InventoryManagerTest, public ::testing::WithParamInterface<ShortageCase> {};

TEST_P(CurrencyShortageTest, ShowsTheMessageOrOffersTheDailyFreeClaim) {
    const auto& c = GetParam();
    Launch();
    // Uses up free claims of this currency; with shareMaxCount 3, two leave one open and three
    // leave none.
    for (int i = 0; i < c.claimsToday; ++i) wg::CommonDataManager::Instance()->AddShareCount(c.type);
    inventory().ShowCurrencyCountNotEnough(c.type, c.onlyShowTip);
    if (!c.message.empty()) {
        EXPECT_EQ(panels.MessageTexts(), std::vector<std::string>{c.message});
        // No data for the limit panel means that it was not opened beside the message.
        EXPECT_EQ(panels.LastData<wg::UILimit_UIData>(wg::kLimitPanel), nullptr);
        return;
    }
    EXPECT_TRUE(panels.MessageTexts().empty());
    const auto* offer = panels.LastData<wg::UILimit_UIData>(wg::kLimitPanel);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->currencyCount.type, c.offer.type);
    EXPECT_EQ(offer->currencyCount.count, c.offer.count);
    EXPECT_FALSE(offer->isShare || offer->noLimitCount);
    EXPECT_TRUE(offer->customWatchBtnStr.empty());

    std::vector<std::string> reported;
    // This local hides the fixture's listening, which goes on recording currency updates.
    eng::Subscription listening =
        wg::WatchAdChannel::OnWatchAd().Subscribe([&](const std::string& desc) { reported.push_back(desc); });
    // Stands in for the panel calling back, which must report the ad's description exactly once.
    offer->receiveCb();
    listening.End();
    EXPECT_EQ(reported, std::vector<std::string>{c.watchAdDesc});
}

// Dice bring the message even with no claims used. Coins are offered at two claims and refused at
// three, and onlyShowTip suppresses their offer. For fragments onlyShowTip makes no difference;
// only the daily maximum turns the offer into a message.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyShortageTest,
    ::testing::Values(
        ShortageCase{"DiceAlwaysAMessage", CurrencyType::RandomCoupon, false, 0, "骰子不足", {}, ""},
        ShortageCase{
            "CoinsOfferedBelowTheMaximum", CurrencyType::Coin, false, 2, "", {CurrencyType::Coin, 500}, "金币不足领取"},
        ShortageCase{"CoinsAtTheMaximum", CurrencyType::Coin, false, 3, "金币不足", {}, ""},
        ShortageCase{"CoinsTipOnly", CurrencyType::Coin, true, 0, "金币不足", {}, ""},
        ShortageCase{"FragmentsOfferedEvenWhenTipOnly",
                     CurrencyType::Fragment,
                     true,
                     2,
                     "",
                     {CurrencyType::Fragment, 3},
                     "碎片不足领取"},
        ShortageCase{"FragmentsAtTheMaximum", CurrencyType::Fragment, false, 3, "碎片不足", {}, ""}),
    test::kCaseName);

TEST_F(InventoryManagerTest, SpendingChecksTheBalanceFirst) {
    Launch();
    // Four dice against a balance of three: the call returns false, takes nothing and shows the
    // shortage message itself.
    EXPECT_FALSE(inventory().SpendCurrencyCount({CurrencyType::RandomCoupon, 4}));
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::RandomCoupon), 3);
    EXPECT_EQ(panels.MessageTexts(), std::vector<std::string>{"骰子不足"});
    // Spending exactly the whole balance is allowed.
    EXPECT_TRUE(inventory().SpendCurrencyCount({CurrencyType::RandomCoupon, 3}));
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::RandomCoupon), 0);
}

// An offer made after some claims today; paid decides every expected result.
struct ClaimCase {
    const char* name;
    int claimsToday;
    bool noLimitCount;
    bool paid;
};

class FreeClaimTest : public InventoryManagerTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(FreeClaimTest, ClaimPaysAndCountsTowardTodayUnlessTheDailyLimitIsReached) {
    const auto& c = GetParam();
    Launch();
    auto& common = *wg::CommonDataManager::Instance();
    for (int i = 0; i < c.claimsToday; ++i) common.AddShareCount(CurrencyType::Coin);
    int callbacks = 0;
    // Filled by position, so reordering the struct's fields could silently swap the two flags.
    wg::UILimit_UIData offer{{CurrencyType::Coin, 1500}, false, c.noLimitCount, "", [&] { ++callbacks; }};
    EXPECT_EQ(inventory().ClaimFreeCurrency(offer), c.paid);
    EXPECT_EQ(inventory().GetCurrencyCount(CurrencyType::Coin), c.paid ? 2000 : 500);
    // A paid claim counts even when the offer has no limit, so the third case goes from 3 to 4. A
    // refused claim leaves the count, the coins and the callback untouched.
    EXPECT_EQ(common.GetShareCount(CurrencyType::Coin), c.claimsToday + (c.paid ? 1 : 0));
    EXPECT_EQ(callbacks, c.paid ? 1 : 0);
    EXPECT_EQ(panels.MessageTexts(), c.paid ? std::vector<std::string>{"获得金币x1500"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeClaimTest,
                         ::testing::Values(ClaimCase{"BelowTheLimit", 2, false, true},
                                           ClaimCase{"AtTheLimit", 3, false, false},
                                           ClaimCase{"OfferWithoutLimitStillCounts", 3, true, true}),
                         test::kCaseName);

}  // namespace
