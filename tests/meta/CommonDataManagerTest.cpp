/*
 * Checks the saved record of claim counts, offer times and flags, together with the rules that
 * decide when an offer may be shown. The fixture fixes the wall clock, a test records events
 * through the manager, and a frame is run before the save file is inspected. Offer rules are
 * queried on the in-memory record, with the durations passed in as a RoomActConfig. Tests of
 * damaged files write the file before the game starts, since the record is loaded at launch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "meta/CommonDataManager.h"
#include "support/CaseName.h"
#include "support/GameTest.h"
#include "support/ScopedFakeWallClock.h"

namespace {

using ::test::PrintTo;
using wg::CommonDataManager;
using wg::CurrencyType;
using wg::DateTime;

constexpr int kUtc8 = 8 * 3600;
constexpr std::int64_t kMay2At7Beijing = 1714604400;  // 2024-05-02 07:00 UTC+8

class CommonDataManagerTest : public test::GameTest {
protected:
    // Looked up on each call, so a test that restarts the game reaches the instance of the new
    // launch.
    CommonDataManager& common() { return *CommonDataManager::Instance(); }
    const wg::CommonData& data() { return common().GetCommonData(); }
    // Text that does not parse yields a default Json value, so the caller's comparison fails
    // instead of reading an empty optional.
    eng::json::Json SavedFile() { return eng::json::Parse(ReadDataFile("CommonData")).value_or(eng::json::Json()); }

    // Installed while the fixture is constructed, so the game already sees this time when
    // StartGame runs.
    testsupport::ScopedFakeWallClock clock_{kMay2At7Beijing, kUtc8};
};

TEST_F(CommonDataManagerTest, OutdatedClaimCountReadsZeroWithoutASaveAndTheNextClaimSavesOne) {
    StartGame();
    clock_->SetNowLocal(DateTime{2024, 5, 1, 7, 0, 0});
    common().AddShareCount(CurrencyType::Coin);
    common().AddShareCount(CurrencyType::Coin);
    Frames(1);
    EXPECT_EQ(common().GetShareCount(CurrencyType::Coin), 2);
    // With the file gone, its return is proof that something was saved after this point.
    std::filesystem::remove(DataFile("CommonData"));

    // One second past the 06:00 reset that follows the claims of May 1 at 07:00, so those two
    // claims no longer count.
    clock_->SetNowLocal(DateTime{2024, 5, 2, 6, 0, 1});
    EXPECT_EQ(common().GetShareCount(CurrencyType::Coin), 0);
    Frames(1);
    EXPECT_FALSE(std::filesystem::exists(DataFile("CommonData"))) << "reading clears in memory only";

    common().AddShareCount(CurrencyType::Coin);
    Frames(1);
    // The saved count is 1 and not 3, so the outdated claims were cleared before the new one was
    // added.
    EXPECT_EQ(SavedFile()["coinLimitRewardTimeCount"]["count"], 1);
    EXPECT_EQ(common().GetShareCount(CurrencyType::Fragment), 0) << "each currency counts apart";
}

TEST_F(CommonDataManagerTest, AValueThatIsNoCurrencyHasNoClaimCounter) {
    StartGame();
    // The value 7 passes through the cast unchecked, so the manager itself has to ignore it: the
    // count stays 0 and no file is written.
    common().AddShareCount(static_cast<CurrencyType>(7));
    Frames(1);
    EXPECT_EQ(common().GetShareCount(static_cast<CurrencyType>(7)), 0);
    EXPECT_FALSE(std::filesystem::exists(DataFile("CommonData")));
}

// One row of the recording table: act makes the calls, then the value under key in the save file
// is compared with savedJson as dumped JSON text. Numbers and booleans are therefore written
// without quotes.
struct RecordCase {
    const char* name;
    std::function<void(CommonDataManager&)> act;
    const char* key;
    std::string savedJson;  // the key's value in the file afterwards
};

class CommonDataRecordTest : public CommonDataManagerTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(CommonDataRecordTest, RecordingChangesTheFieldAndSavesIt) {
    StartGame();
    GetParam().act(common());
    Frames(1);
    EXPECT_EQ(eng::json::Dump(SavedFile()[GetParam().key]), GetParam().savedJson);
}

// The recording test never advances the clock, so a stored time must equal the fixture's start
// time exactly.
const std::string kNow = std::to_string(kMay2At7Beijing);

// Cases that expect false first make the call that sets the flag, since a new record could hold
// false without any work being done. Counter cases that call twice and expect 2 show that the call
// adds to the value instead of setting it to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommonDataRecordTest,
    ::testing::Values(
        RecordCase{"BattleCount",
                   [](auto& c) {
                       c.RecordBattleCount();
                       c.RecordBattleCount();
                   },
                   "battleCount", "2"},
        RecordCase{"BattleCountNeedsCheck", [](auto& c) { c.RecordBattleCount(); }, "needCheckBattleCount", "true"},
        RecordCase{"CheckBattleEnd",
                   [](auto& c) {
                       c.RecordBattleCount();
                       c.RecordCheckBattleEnd();
                   },
                   "needCheckBattleCount", "false"},
        RecordCase{"CouponShowSlot3", [](auto& c) { c.RecordCouponShow(3); }, "couponShowTime3", kNow},
        RecordCase{"CouponShowSetsOnShow", [](auto& c) { c.RecordCouponShow(2); }, "couponCanReceive2", "true"},
        RecordCase{"CouponReceiveClearsOnShow",
                   [](auto& c) {
                       // Slot 1 is stored under a key without a number, couponCanReceive, while
                       // slot 2 uses couponCanReceive2. The key names are part of the save format,
                       // so renaming one would lose the value in existing saves.
                       c.RecordCouponShow(1);
                       c.RecordCouponReceiveTime(1);
                   },
                   "couponCanReceive", "false"},
        RecordCase{"CouponReceiveTime", [](auto& c) { c.RecordCouponReceiveTime(2); }, "couponReceiveTime2", kNow},
        RecordCase{"WakeUpShow", [](auto& c) { c.RecordWakeUpShow(); }, "wakeUpHeroShowTime", kNow},
        RecordCase{"CoinShow", [](auto& c) { c.RecordCoinShow(); }, "coinCanReceive", "true"},
        RecordCase{"CoinReceive",
                   [](auto& c) {
                       c.RecordCoinShow();
                       c.RecordCoinReceiveTime();
                   },
                   "coinReceiveTime", kNow},
        RecordCase{"RingFreeShow", [](auto& c) { c.RecordRingFreeShow(); }, "ringFreeShowTime", kNow},
        RecordCase{"RingFreeReceive", [](auto& c) { c.RecordRingFreeReceive(); }, "ringFreeReceive", "true"},
        RecordCase{"DesktopReward", [](auto& c) { c.RecordSaveDesktopReward(); }, "saveDesktopReward", "true"},
        RecordCase{"DoubleSpeed", [](auto& c) { c.RecordUseDoubleSpeed(); }, "useDoubleSpeedTip", "true"},
        RecordCase{"MergeTip", [](auto& c) { c.RecordSuperWeaponMergeTip(); }, "superWeaponMergeTip", "true"},
        RecordCase{"WakeUpFragmentTip",
                   [](auto& c) {
                       c.RecordWakeUpFragmentTipCount();
                       c.RecordWakeUpFragmentTipCount();
                   },
                   "wakeUpFragmentTipCount", "2"},
        RecordCase{"SuperRelife", [](auto& c) { c.RecordSuperRelifeCount(); }, "useSuperRelifeCount", "1"},
        RecordCase{"IdleReward", [](auto& c) { c.RecordIdleRewardTime(); }, "idleRewardTime", kNow},
        RecordCase{"FragmentClaim", [](auto& c) { c.AddShareCount(CurrencyType::Fragment); },
                   "fragmentLimitRewardTimeCount", R"({"time":)" + kNow + R"(,"count":1})"}),
    test::kCaseName);

TEST_F(CommonDataManagerTest, HeroFreeShowKeepsTheFirstTimeAndWritesOnce) {
    StartGame();
    common().RecordHeroFreeShow();
    Frames(1);
    std::filesystem::remove(DataFile("CommonData"));
    clock_->Advance(600);
    // A repeated show must neither move the start of the window nor save again. If it overwrote
    // the time, the value would read 600 seconds later than the one expected below.
    common().RecordHeroFreeShow();
    Frames(1);
    EXPECT_EQ(data().heroFreeFirstShowTime, kMay2At7Beijing);
    EXPECT_FALSE(std::filesystem::exists(DataFile("CommonData")));
}

// Coupon slots run from 1 to 3. Recording with 0 or 4 must not touch a neighbouring slot or cause
// a save, and queries for 4, 0 and -1 answer false or 0.
TEST_F(CommonDataManagerTest, SlotsOutsideOneToThreeChangeAndReadNothing) {
    StartGame();
    common().RecordCouponShow(0);
    common().RecordCouponReceiveTime(4);
    Frames(1);
    EXPECT_FALSE(std::filesystem::exists(DataFile("CommonData")));
    wg::RoomActConfig timers;
    EXPECT_FALSE(data().CanShowCoupon(4, timers));
    EXPECT_EQ(data().GetCouponLeftTime(0, timers), 0);
    EXPECT_FALSE(data().GetCouponCanReceive(-1));
}

// Durations in seconds: 1800 is half an hour, 86400 a day and 259200 three days. The tests below
// step the clock to the exact edges of these values, so a change here moves the edges they expect.
wg::RoomActConfig Timers() {
    wg::RoomActConfig timers;
    timers.heroFreeTime = 259200;
    timers.couponTime = 1800;
    timers.couponCDTime = 3600;
    timers.coinTime = 1800;
    timers.coinCDTime = 7200;
    timers.ringTime = 3600;
    timers.ringCDTime = 86400;
    timers.wakeUpHeroCDTime = 1800;
    return timers;
}

TEST_F(CommonDataManagerTest, NewAccountMayBeShownEveryOfferAndTheFreeHeroWindowHasNotStarted) {
    StartGame();
    const auto timers = Timers();
    EXPECT_TRUE(data().CanShowCoin(timers));
    EXPECT_TRUE(data().CanShowWakeUpHero(timers));
    EXPECT_TRUE(data().CanShowRingFree(timers));
    EXPECT_TRUE(data().CanShowCoupon(timers));
    // With no first show recorded, the time left is below zero and not the full 259200 seconds.
    EXPECT_LT(data().GetHeroFreeLeftTime(timers), 0);
}

TEST_F(CommonDataManagerTest, ClaimedCouponSlotReturnsAfterItsCoolDown) {
    StartGame();
    const auto timers = Timers();
    // All three slots are put on show but only slot 2 is claimed, which leaves slot 1 as the
    // comparison for an unclaimed offer.
    for (int idx : {1, 2, 3}) common().RecordCouponShow(idx);
    common().RecordCouponReceiveTime(2);
    // The cool-down of 3600 seconds runs from the claim. At 3599 the slot is still closed, and one
    // second later it opens.
    clock_->Advance(3599);
    EXPECT_FALSE(data().CanShowCoupon(2, timers));
    clock_->Advance(1);
    EXPECT_TRUE(data().CanShowCoupon(2, timers));
    EXPECT_FALSE(data().CanShowCoupon(1, timers)) << "slot 1 is still on show, unclaimed";
}

TEST_F(CommonDataManagerTest, OfferWindowCountsDownAndAnUnclaimedOneIsNotOfferedAgain) {
    StartGame();
    const auto timers = Timers();
    common().RecordCoinShow();
    clock_->Advance(600);
    // Of the 1800 second window 600 have passed, which leaves 1200.
    EXPECT_EQ(data().GetCoinLeftTime(timers), 1200);
    // Now 87000 seconds after the show, far beyond the window and cool-down together (1800 +
    // 7200). The offer still stays closed because it was never claimed.
    clock_->Advance(86400);
    EXPECT_LT(data().GetCoinLeftTime(timers), 0);
    EXPECT_FALSE(data().CanShowCoin(timers));
}

TEST_F(CommonDataManagerTest, RingWindowReopensAfterTheWindowAndItsCoolDown) {
    StartGame();
    const auto timers = Timers();
    common().RecordRingFreeShow();
    EXPECT_EQ(data().GetRingFreeLeftTime(timers), 3600);
    // The ring needs no claim to come back, unlike the coin offer. Window and cool-down add up to
    // 90000 seconds from the show: at 89999 it is closed, at 90000 open.
    clock_->Advance(3600 + 86400 - 1);
    EXPECT_FALSE(data().CanShowRingFree(timers));
    clock_->Advance(1);
    EXPECT_TRUE(data().CanShowRingFree(timers));
}

TEST_F(CommonDataManagerTest, ProcessFlagsStartClearAtEachLaunch) {
    StartGame();
    common().SetHasOpenNotice();
    common().SetHasOpenFirstAllIcon();
    // The flags live in memory only, so a new launch must report both as unset.
    RestartGame();
    EXPECT_FALSE(common().HasOpenNotice());
    EXPECT_FALSE(common().HasOpenFirstAllIcon());
}

// One row of the damaged-file table: the raw text of the save file, and the checks to run on the
// record loaded from it.
struct HostileCase {
    const char* name;
    std::string file;
    std::function<void(const wg::CommonData&)> check;
};

class CommonDataHostileFileTest : public CommonDataManagerTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(CommonDataHostileFileTest, LoadsASoundRecord) {
    // Has to come before StartGame, or the game would load without seeing this text.
    eng::test::WriteText(DataFile("CommonData"), GetParam().file);
    eng::LogCapture quiet;
    StartGame();
    GetParam().check(data());
    // Holds for every row: a wake-up time that is absent, negative or of the wrong type must not
    // keep the offer closed.
    EXPECT_TRUE(data().CanShowWakeUpHero(Timers())) << "times read as never";
}

// Bad values are replaced field by field, so one of them does not discard the rest of the record.
// Text that is not valid JSON is dropped as a whole: the last row has a readable battleCount of 3
// before it breaks off, yet 0 is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommonDataHostileFileTest,
    ::testing::Values(
        HostileCase{"OlderBuildWithoutNewerKeys", R"({"battleCount":4})",
                    [](const auto& d) {
                        EXPECT_EQ(d.battleCount, 4);
                        EXPECT_EQ(d.useSuperRelifeCount, 0);
                    }},
        HostileCase{"NegativeCounts",
                    R"({"battleCount":-5,"wakeUpFragmentTipCount":-1,"useSuperRelifeCount":-9,)"
                    R"("couponLimitRewardTimeCount":{"time":1714604400,"count":-3}})",
                    [](const auto& d) {
                        EXPECT_EQ(d.battleCount, 0);
                        EXPECT_EQ(d.wakeUpFragmentTipCount, 0);
                        EXPECT_EQ(d.useSuperRelifeCount, 0);
                        EXPECT_EQ(d.couponLimitRewardTimeCount.count, 0);
                    }},
        HostileCase{"TimesBefore1970AndBeyondYear9999",
                    R"({"wakeUpHeroShowTime":-1,"coinShowTime":9223372036854775807,)"
                    R"("coinLimitRewardTimeCount":{"time":-9223372036854775808,"count":2}})",
                    [](const auto& d) {
                        // The largest 64-bit value and the smallest one both load as 0, while the
                        // valid count of 2 stored beside the bad claim time is kept.
                        EXPECT_EQ(d.coinShowTime, 0);
                        EXPECT_EQ(d.coinLimitRewardTimeCount.time, 0);
                        EXPECT_EQ(d.coinLimitRewardTimeCount.count, 2);
                    }},
        HostileCase{"WrongTypesKeepDefaults", R"({"battleCount":"many","wakeUpHeroShowTime":1.5,"coinCanReceive":1})",
                    [](const auto& d) {
                        EXPECT_EQ(d.battleCount, 0);
                        // The number 1 is not accepted as true, so the flag keeps its default.
                        EXPECT_FALSE(d.coinCanReceive);
                    }},
        HostileCase{"NotJson", "{\"battleCount\":3,", [](const auto& d) { EXPECT_EQ(d.battleCount, 0); }}),
    test::kCaseName);

}  // namespace
