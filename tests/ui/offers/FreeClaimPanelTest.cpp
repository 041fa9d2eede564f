// The free-claim panel and the room's dice and coin offers that open it.
#include <gtest/gtest.h>

#include "meta/CommonDataManager.h"
#include "meta/TimedOffers.h"
#include "meta/UILimitData.h"
#include "support/CaseName.h"
#include "ui/LobbyPanelFixture.h"

namespace {

using test::ShowAnswer;
using wg::CurrencyType;

constexpr char kClaim[] = "Limit_Panel/Window/ClaimBtn";
constexpr char kGiveUp[] = "Limit_Panel/Window/GiveUpBtn";
constexpr char kCount[] = "Limit_Panel/Window/CountText";

class FreeClaimPanelTest : public test::LobbyPanelTest {
protected:
    wg::CommonDataManager& common() { return *wg::CommonDataManager::Instance(); }
    int ClaimsToday(CurrencyType type) { return common().GetShareCount(type); }
    // Opens the panel with the shared free-coin amount, which the tests below see pay 500 coins.
    // The callback notes whether the panel is still open while it runs, so a test can check the
    // order of callback and closing, not just that both happened.
    void OpenFreeCoins() {
        wg::UILimit_UIData data;
        data.currencyCount = wg::InventoryManager::kCoinFreeClaim;
        data.receiveCb = [this] { heard_.Add("received open=" + std::to_string(IsOpen(wg::kLimitPanel))); };
        Open(wg::kLimitPanel, std::move(data));
    }
    test::CallLog heard_;
};

struct DailyLineCase {
    const char* name;
    int claimsToday;
    const char* countText;
    const char* buttonText;
    // Drives four checks at once: the ad icon, whether the tap is taken, the 500 coins and the one
    // video shown.
    bool claimable;
    // Lets googletest print the row's name when a case fails, instead of the bytes of the struct.
    friend void PrintTo(const DailyLineCase& c, std::ostream* os) { *os << c.name; }
};

class DailyLine : public FreeClaimPanelTest, public testing::WithParamInterface<DailyLineCase> {};

TEST_P(DailyLine, ShowsTodaysClaimsAndRefusesOnceTheLimitIsReached) {
    for (int i = 0; i < GetParam().claimsToday; ++i) common().AddShareCount(CurrencyType::Coin);
    // Read after the earlier claims are recorded, so the difference below holds just what this tap
    // paid.
    const int coins = Balance(CurrencyType::Coin);
    OpenFreeCoins();

    EXPECT_EQ(TextAt(kCount), GetParam().countText);
    EXPECT_EQ(TextAt(std::string(kClaim) + "/Label"), GetParam().buttonText);
    EXPECT_EQ(ui_.IsVisible(std::string(kClaim) + "/AdIcon"), GetParam().claimable);
    EXPECT_EQ(Tap(kClaim), GetParam().claimable);
    EXPECT_EQ(Balance(CurrencyType::Coin) - coins, GetParam().claimable ? 500 : 0);
    EXPECT_EQ(network_->showCount(), GetParam().claimable ? 1 : 0);
}

// The rows stand on both sides of the limit of three: with 2 claims the tap still pays, with 3 the
// button stays on show but refuses it and no video starts.
INSTANTIATE_TEST_SUITE_P(Cases, DailyLine,
                         testing::Values(DailyLineCase{"NoneToday", 0, "每日次数(0/3)", "领取", true},
                                         DailyLineCase{"TwoOfThree", 2, "每日次数(2/3)", "领取", true},
                                         DailyLineCase{"ThreeOfThree", 3, "每日次数(3/3)", "今日达上限", false}),
                         test::kCaseName);

TEST_F(FreeClaimPanelTest, AWatchedVideoPaysCountsTheClaimRunsTheCallbackAndCloses) {
    const int coins = Balance(CurrencyType::Coin);
    OpenFreeCoins();
    EXPECT_EQ(TextAt("Limit_Panel/Window/Title"), "免费金币x500");

    // No answer is scripted here, so the test relies on the network's default video ending in a
    // reward.
    ASSERT_TRUE(Tap(kClaim));

    EXPECT_EQ(Balance(CurrencyType::Coin) - coins, 500);
    EXPECT_EQ(ClaimsToday(CurrencyType::Coin), 1);
    EXPECT_EQ(heard_.Joined(), "received open=1") << "the callback runs before the panel closes";
    EXPECT_FALSE(IsOpen(wg::kLimitPanel));
    EXPECT_EQ(TextAt("MessageBox_Panel/Box/Text"), "获得金币x500");
}

TEST_F(FreeClaimPanelTest, AVideoClosedEarlyPaysNothingAndThePanelStays) {
    // Has to come before the tap, because the tap is what starts the video.
    network_->ScriptShow(ShowAnswer::ClosedBeforeVerify());
    const int coins = Balance(CurrencyType::Coin);
    OpenFreeCoins();

    ASSERT_TRUE(Tap(kClaim));

    EXPECT_TRUE(IsOpen(wg::kLimitPanel));
    EXPECT_EQ(Balance(CurrencyType::Coin), coins);
    EXPECT_EQ(ClaimsToday(CurrencyType::Coin), 0);
    // An empty log means the callback never ran: a claim that failed must not be reported to the
    // opener as received.
    EXPECT_EQ(heard_.Joined(), "");
}

TEST_F(FreeClaimPanelTest, TapsWhileTheVideoPlaysStartNoSecondVideoAndPayOnce) {
    // Held keeps the reward back until ReleaseHeld, which leaves a stretch in which the video is
    // running and the panel can still be tapped.
    network_->ScriptShow(ShowAnswer::Rewarded().Held());
    const int coins = Balance(CurrencyType::Coin);
    OpenFreeCoins();

    ASSERT_TRUE(Tap(kClaim));
    ui_.Click(kClaim);
    ui_.Click(kGiveUp);
    Frames(5);
    // The reward arrives only after the player has given up, so it finds a claim that no longer
    // stands: one video was shown, the balance is unchanged and the panel is closed.
    network_->ReleaseHeld();
    Frames(20);

    EXPECT_EQ(network_->showCount(), 1);
    EXPECT_EQ(Balance(CurrencyType::Coin), coins) << "given up before the reward came";
    EXPECT_FALSE(IsOpen(wg::kLimitPanel));
}

TEST_F(FreeClaimPanelTest, AShareClaimHidesTheAdMarkAndPaysOnTheShare) {
    wg::UILimit_UIData data;
    data.currencyCount = {CurrencyType::Fragment, 3};
    // Swaps the video for a share: the label changes, the ad icon goes, and the 3 fragments are
    // paid while the network's show count stays at 0.
    data.isShare = true;
    const int fragments = Balance(CurrencyType::Fragment);
    Open(wg::kLimitPanel, std::move(data));

    EXPECT_EQ(TextAt(std::string(kClaim) + "/Label"), "分享好友");
    EXPECT_FALSE(ui_.IsVisible(std::string(kClaim) + "/AdIcon"));
    EXPECT_EQ(TextAt("Limit_Panel/Window/Icon/AmountText"), "X3");
    ASSERT_TRUE(Tap(kClaim));

    EXPECT_EQ(Balance(CurrencyType::Fragment) - fragments, 3);
    EXPECT_EQ(network_->showCount(), 0);
}

TEST_F(FreeClaimPanelTest, TheCoinOfferPaysFifteenHundredAndStillCountsTowardTodaysCoinClaims) {
    const int coins = Balance(CurrencyType::Coin);
    ASSERT_TRUE(OpenOffer(wg::TimedOffers::ShowCoinOffer()));
    // A positive time means the offer's window is running; the claim must bring it down to 0 at
    // once, without the clock moving.
    EXPECT_GT(wg::TimedOffers::CoinIconLeftTime(), 0);
    EXPECT_FALSE(ui_.IsVisible(kCount)) << "no daily limit";
    EXPECT_EQ(TextAt(std::string(kClaim) + "/Label"), "3倍");

    ASSERT_TRUE(Tap(kClaim));

    // Three times the plain 500, as the button's label promises.
    EXPECT_EQ(Balance(CurrencyType::Coin) - coins, 1500);
    // The offer shows no count line, yet it raises the same daily count that the plain free-coin
    // claim uses.
    EXPECT_EQ(ClaimsToday(CurrencyType::Coin), 1);
    EXPECT_EQ(wg::TimedOffers::CoinIconLeftTime(), 0);
    EXPECT_EQ(watchedAds_, std::vector<std::string>{"主界面右侧金币限时领取"});
}

TEST_F(FreeClaimPanelTest, TwoDueDiceSlotsAreBothShownButOnlyTheFirstOpens) {
    const auto& data = common().GetCommonData();
    ASSERT_TRUE(OpenOffer(wg::TimedOffers::ShowCouponOffers()));

    EXPECT_TRUE(data.couponCanReceive && data.couponCanReceive2 && data.couponCanReceive3);
    EXPECT_TRUE(IsOpen(wg::kLimitPanel));
    // Taken with the panel already open, so the 15 dice are what the claim itself paid and nothing
    // from opening the offer is mixed in.
    const int dice = Balance(CurrencyType::RandomCoupon);
    ASSERT_TRUE(Tap(kClaim));
    EXPECT_EQ(Balance(CurrencyType::RandomCoupon) - dice, 15);
    EXPECT_EQ(wg::TimedOffers::CouponIconLeftTime(1), 0) << "slot 1 was claimed";
    EXPECT_GT(wg::TimedOffers::CouponIconLeftTime(2), 0) << "slot 2 waits as a side icon";
    EXPECT_EQ(watchedAds_, std::vector<std::string>{"主界面右侧骰子限时领取"});
}

TEST_F(FreeClaimPanelTest, ADiceSlotLeftUnclaimedUntilItsWindowEndsIsNotOfferedAgain) {
    OpenOffer(wg::TimedOffers::ShowCouponOffers());
    // Giving up does not claim the slot; it is the clock below that ends it.
    Tap(kGiveUp);
    // One second past the hour, so the check does not depend on how the exact end of the window is
    // treated.
    clock_->Advance(3600 + 1);  // the shipped window is an hour

    EXPECT_EQ(wg::TimedOffers::CouponIconLeftTime(1), 0);
    EXPECT_FALSE(wg::TimedOffers::ShowCouponOffers());
    // Gives a panel time to appear, so the check that none is open cannot pass merely by looking
    // too soon.
    Frames(20);
    EXPECT_FALSE(IsOpen(wg::kLimitPanel));
}

}  // namespace
