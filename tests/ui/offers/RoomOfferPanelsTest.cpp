// The room's offer panels other than the free claim: idle reward, heroes, ring, wake-up.
#include <gtest/gtest.h>

#include "meta/CommonDataManager.h"
#include "meta/HeroManager.h"
#include "meta/LobbyEvent.h"
#include "meta/OfferPanelData.h"
#include "meta/PropManager.h"
#include "meta/TimedOffers.h"
#include "support/CaseName.h"
#include "ui/LobbyPanelFixture.h"

namespace {

using test::ShowAnswer;
using wg::CurrencyType;
using wg::HeroState;

class RoomOfferPanelsTest : public test::LobbyPanelTest {
protected:
    wg::CommonDataManager& common() { return *wg::CommonDataManager::Instance(); }
    HeroState StateOf(const char* id) { return wg::HeroManager::Instance()->GetHeroData(id).state; }
    // The shipped free hero starts found; these offers are for a hero never seen.
    void UseFreeHero(const char* heroId) {
        // The hero id is spliced into the JSON between two raw strings. The times are in seconds:
        // 259200 is three days, which the expiry test below oversteps by one second. Call this
        // before showing the offer, so that the offer is made for the chosen hero.
        DispatchConfig("RoomActConfig", std::string(R"({"heroFreeId": ")") + heroId +
                                            R"(", "heroFreeTime": 259200, "hideHeroId": "4", "ringId": "3",
                                              "ringTime": 3600, "ringCDTime": 86400, "wakeUpHeroCDTime": 1800,
                                              "idleRewardList": [{"type": 1, "count": 600}, {"type": 2, "count": 3}]})");
    }

    std::string scrolledTo_;
    // Declared after scrolledTo_ on purpose: members are destroyed in reverse order, so the
    // subscription goes before the string its callback writes to.
    eng::Subscription scrolling_ =
        wg::LobbyEvent::OnSelectRoleScroll().Subscribe([this](const std::string& id) { scrolledTo_ = id; });
};

struct IdleCase {
    const char* name;
    int minutesIdle;  // -1: never claimed
    const char* claimBtn;
    // Coins and fragments are the amounts gained by the tap, not the balances after it.
    int coins;
    int fragments;
    friend void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }
};

class IdleClaim : public RoomOfferPanelsTest, public testing::WithParamInterface<IdleCase> {};

TEST_P(IdleClaim, PaysTheShareFilledAtTheTapDoubledByAnAd) {
    if (GetParam().minutesIdle >= 0) {
        // The start is recorded before the clock moves, so exactly minutesIdle × 60 seconds lie
        // between it and the tap. A row with -1 skips both steps and leaves the account without a
        // recorded start.
        common().RecordIdleRewardTime();
        clock_->Advance(GetParam().minutesIdle * 60);
    }
    const int coins = Balance(CurrencyType::Coin);
    const int fragments = Balance(CurrencyType::Fragment);
    Open(wg::kIdlePanel, 0);

    ASSERT_TRUE(Tap(std::string("Idle_Panel/Window/") + GetParam().claimBtn));

    EXPECT_EQ(Balance(CurrencyType::Coin) - coins, GetParam().coins);
    EXPECT_EQ(Balance(CurrencyType::Fragment) - fragments, GetParam().fragments);
    EXPECT_EQ(common().GetCommonData().idleRewardTime, wg::TimeUtils::GetNowTimestamp()) << "the clock restarts";
    EXPECT_FALSE(IsOpen(wg::kIdlePanel));
    EXPECT_EQ(TextAt("MessageBox_Panel/Box/Text"), "已领取");
}

// The reward is full after 180 minutes. At 90 the share is a half: 300 of 600 coins, and 3 × 0.5 =
// 1.5 fragments, floored to 1. With the ad the same half gives 3 fragments, so doubling comes
// before flooring; doubling the floored 1 would give 2. At 300 minutes the share stays at its cap.
INSTANTIATE_TEST_SUITE_P(Cases, IdleClaim,
                         testing::Values(IdleCase{"HalfFullFloorsTheFragments", 90, "ClaimBtn", 300, 1},
                                         IdleCase{"HalfFullWithAnAdPaysTheFullAmounts", 90, "AdClaimBtn", 600, 3},
                                         IdleCase{"OverfullStaysFull", 300, "ClaimBtn", 600, 3},
                                         IdleCase{"ANewAccountGetsTheFullAmounts", -1, "ClaimBtn", 600, 3}),
                         test::kCaseName);

TEST_F(RoomOfferPanelsTest, TheIdlePanelCountsDownToFullThenSaysItIsFull) {
    common().RecordIdleRewardTime();
    clock_->Advance(90 * 60);
    Open(wg::kIdlePanel, 0);
    // 90 minutes are gone and 90 remain, hence half of the 600 coins.
    EXPECT_EQ(TextAt("Idle_Panel/Window/TimeText"), "1:30:00后奖励达到最大值");
    EXPECT_EQ(TextAt("Idle_Panel/Window/CoinText"), "300(50%)");

    clock_->Advance(90 * 60);
    // At 60 frames a second this is just over one second, enough for a countdown that redraws once
    // a second to pick up the moved clock.
    Frames(61);
    EXPECT_EQ(TextAt("Idle_Panel/Window/TimeText"), "当前奖励达到最大值");
    EXPECT_EQ(TextAt("Idle_Panel/Window/FragmentText"), "3(100%)");
}

TEST_F(RoomOfferPanelsTest, TheIdleAdClaimPaysTheShareOfTheTapNotOfTheVideosEnd) {
    common().RecordIdleRewardTime();
    clock_->Advance(90 * 60);
    network_->ScriptShow(ShowAnswer::Rewarded().Held());
    const int coins = Balance(CurrencyType::Coin);
    Open(wg::kIdlePanel, 0);

    ASSERT_TRUE(Tap("Idle_Panel/Window/AdClaimBtn"));
    // By the time the video ends the reward would have filled up, and doubling it would give 1200
    // coins. The 600 expected below is the half share of 300, fixed at the tap and then doubled.
    clock_->Advance(90 * 60);
    network_->ReleaseHeld();
    Frames(20);

    EXPECT_EQ(Balance(CurrencyType::Coin) - coins, 600);
    EXPECT_EQ(watchedAds_, std::vector<std::string>{"放置奖励"});
}

TEST_F(RoomOfferPanelsTest, TheFreeHeroIsUnlockedByAVideoAndTheHeroTabScrollsToIt) {
    UseFreeHero("5");
    ASSERT_TRUE(OpenOffer(wg::TimedOffers::ShowHeroFree({})));
    EXPECT_EQ(TextAt("HeroFree_Panel/Window/Info/Name"), "霜牙");
    EXPECT_EQ(TextAt("HeroFree_Panel/Window/CountDown"), "0:00:00后结束") << "three days read as the time of day";

    ASSERT_TRUE(Tap("HeroFree_Panel/Window/ClaimBtn"));
    EXPECT_EQ(StateOf("5"), HeroState::Unlock);
    EXPECT_FALSE(IsOpen(wg::kHeroFreePanel));
    // The claim asks for the hero tab at once, but the scroll to the hero has to wait until the
    // slide is over. The slide ends only when the test calls EndSlide, so both moments can be
    // checked apart.
    ASSERT_EQ(tabs_.moves, std::vector<wg::LobbyTabEnum>{wg::LobbyTabEnum::Role});
    EXPECT_EQ(scrolledTo_, "") << "the page slides in first";
    tabs_.EndSlide();
    EXPECT_EQ(scrolledTo_, "5");
    EXPECT_EQ(watchedAds_, std::vector<std::string>{"免费英雄解锁"});
}

TEST_F(RoomOfferPanelsTest, TheFreeHerosSingleWindowNeverRestarts) {
    UseFreeHero("5");
    ASSERT_TRUE(OpenOffer(wg::TimedOffers::ShowHeroFree({})));
    Tap("HeroFree_Panel/Window/GiveUpBtn");
    clock_->Advance(259200 + 1);

    // True here would mean that a second window had opened. False, no time left and a hero still
    // at UnFind show that an offer left unclaimed is simply lost.
    EXPECT_FALSE(wg::TimedOffers::ShowHeroFree({}));
    EXPECT_EQ(wg::TimedOffers::HeroFreeIconLeftTime(), 0);
    EXPECT_EQ(StateOf("5"), HeroState::UnFind);
}

TEST_F(RoomOfferPanelsTest, GivingUpTheFreeHeroFliesItOntoTheRoomIconThenCloses) {
    eng::GameObject& icon = scene().CreateObject("HeroFreeIcon");
    // The icon lies to the right of x = 360, so a window flying towards it must gain x, which the
    // check midway relies on. The panel gets the icon through the handle in its data.
    icon.transform().SetPosition({600.0f, 900.0f, 0.0f});
    Open(wg::kHeroFreePanel, wg::UIHeroFree_UIData{"5", icon.handle()});

    ASSERT_TRUE(ui_.Click("HeroFree_Panel/Window/GiveUpBtn"));
    Frames(9);  // 0.15 s
    eng::GameObject* window = ui_.Find("HeroFree_Panel/Window");
    // An ASSERT, since the next lines dereference the pointer: if the panel had closed too early,
    // the test should stop here and not crash.
    ASSERT_NE(window, nullptr);
    EXPECT_LT(window->transform().localScale().x, 1.0f);
    EXPECT_GT(window->transform().position().x, 360.0f) << "on its way to the icon";
    // Brings the total to 21 frames, or 0.35 s, by which time the flight is over and the panel is
    // gone.
    Frames(12);
    EXPECT_EQ(ui_.Find("HeroFree_Panel"), nullptr);
    EXPECT_EQ(StateOf("5"), HeroState::UnFind);
}

TEST_F(RoomOfferPanelsTest, TheHiddenHeroIsFoundWhenShownAndASharesUnlocksItAtOnce) {
    ASSERT_TRUE(OpenOffer(wg::TimedOffers::ShowHideHero()));
    // Showing the offer is enough to put the hero at NeedUnlock, before any button is tapped; the
    // share then takes it on to Unlock without waiting for the countdown.
    EXPECT_EQ(StateOf("4"), HeroState::NeedUnlock);
    EXPECT_EQ(TextAt("HideHero_Panel/Window/CountDown"), "0:00:00后自动解锁");
    EXPECT_EQ(TextAt("HideHero_Panel/Window/Info/Desc"), "神秘的废土医者，护盾与治疗让她活得更久。");

    ASSERT_TRUE(Tap("HideHero_Panel/Window/ShareBtn"));
    EXPECT_EQ(StateOf("4"), HeroState::Unlock);
    EXPECT_FALSE(IsOpen(wg::kHideHeroPanel));
    EXPECT_EQ(tabs_.moves, std::vector<wg::LobbyTabEnum>{wg::LobbyTabEnum::Role});
}

TEST_F(RoomOfferPanelsTest, TheFreeRingGivesOneLevelOncePerAccount) {
    // The value is the time left for the offer. It is positive here and 0 after the claim, when
    // ringFreeReceive marks the ring as taken for this account.
    ASSERT_GT(wg::TimedOffers::RefreshRingFreeIcon(), 0);
    Open(wg::kRinsFreePanel, 0);
    // Read before the tap, since a level normally costs coins and this one must leave the balance
    // alone.
    const int coins = Balance(CurrencyType::Coin);

    ASSERT_TRUE(Tap("RinsFree_Panel/Window/ClaimBtn"));

    EXPECT_EQ(wg::PropManager::Instance()->GetPropData("3").lv, 1);
    EXPECT_EQ(Balance(CurrencyType::Coin), coins) << "the level is free";
    EXPECT_TRUE(common().GetCommonData().ringFreeReceive);
    EXPECT_EQ(wg::TimedOffers::RefreshRingFreeIcon(), 0);
    EXPECT_EQ(watchedAds_, std::vector<std::string>{"大厅界面复制戒指"});
}

TEST_F(RoomOfferPanelsTest, TheWakeUpAdvertIgnoresBackdropTapsFromTheRoomAndLeadsToTheHeroTab) {
    ASSERT_TRUE(OpenOffer(wg::TimedOffers::ShowWakeUpHero()));
    EXPECT_FALSE(wg::TimedOffers::ShowWakeUpHero()) << "shown within its cool-down";

    // The tap's result is not checked, because what counts is that the panel stays open; only the
    // button may lead away from it.
    Tap("WakeUp_Show/Backdrop");
    EXPECT_TRUE(IsOpen(wg::kWakeUpShowPanel));
    ASSERT_TRUE(Tap("WakeUp_Show/Window/GoBtn"));
    EXPECT_FALSE(IsOpen(wg::kWakeUpShowPanel));
    EXPECT_EQ(tabs_.moves, std::vector<wg::LobbyTabEnum>{wg::LobbyTabEnum::Role});
}

TEST_F(RoomOfferPanelsTest, TheMilestoneHeroTellsWhoItIsBeforeItIsFoundAndLeadsOn) {
    Open(wg::kAdHeroPanel, std::string("3"));
    // Looking at the hero must not find it: the state stays at UnFind although the description and
    // the skill are shown.
    EXPECT_EQ(StateOf("3"), HeroState::UnFind);
    EXPECT_EQ(TextAt("AdHero_Panel/Window/Info/Desc"), "能召唤雷暴的风暴术士，攻击范围更大。");
    EXPECT_TRUE(ui_.IsVisible("AdHero_Panel/Window/Info/Skill"));

    ASSERT_TRUE(Tap("AdHero_Panel/Window/GoBtn"));
    EXPECT_FALSE(IsOpen(wg::kAdHeroPanel));
}

}  // namespace
