/*
 * Checks the room page: which offers open by themselves after a battle, which icons show, how idle
 * progress follows the clock, and what the buttons open. A fake wall clock stands at kNow, and the
 * panels the room opens are replaced by virtual assets with an OfferProbe that keeps its opening
 * argument. Tests usually enter through EnterLobbyAfterBattles, which writes the battle history
 * while the lobby is still loading, because the room picks its offers on arrival. They then look
 * through PanelOpen, DataOf or CloseOffersInTurn.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "engine/core/Random.h"
#include "meta/CommonDataManager.h"
#include "meta/HeroManager.h"
#include "meta/LobbyEvent.h"
#include "meta/OfferPanelData.h"
#include "meta/OneDayTab.h"
#include "meta/UILimitData.h"
#include "support/CaseName.h"
#include "support/ScopedFakeWallClock.h"
#include "support/TempDirectory.h"
#include "ui/CountDownTimeItem.h"
#include "ui/UIBase.h"
#include "ui/UIMessage.h"
#include "ui/lobby/LobbyFixture.h"
#include "ui/lobby/UIRoom.h"

namespace {

// In seconds, so the tests shift it by minutes * 60.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr const char* kRoom = "SafeArea/TabView/Tabs/Room/Room_Panel/";

// Stands in for the offer panels: remembers what it was opened with.
class OfferProbe : public wg::UIBase {
public:
    // Keeps its own copy of the argument, so it can still be read after the call that opened the
    // panel has returned.
    void OnOpen(const std::any& uiData) override { data = uiData; }
    std::any data;
};

class RoomTest : public test::LobbyTest {
protected:
    RoomTest() {
        runtime().components().Register<OfferProbe>("OfferProbe");
        for (const char* name : {"HeroFree_Panel", "WakeUp_Show", "Limit_Panel", "AdHero_Panel", "HideHero_Panel",
                                 "RinsFree_Panel", "Notice_Panel", "MapSelect_Panel", "Idle_Panel", "OneDay_Panel"})
            runtime().assets().AddVirtual(
                std::string("UI/") + name,
                std::string(R"({"name": ")") + name +
                    R"(", "components": [{"type": "RectTransform"}, {"type": "OfferProbe"}]})");
    }

    // Finished battles before this launch; the chain of the first return already ran unless asked.
    void EnterLobbyAfterBattles(int battles, bool firstReturnDone) {
        runtime().scenes().LoadScene(std::string(wg::kLaunchScene));
        Frames(1);
        ASSERT_TRUE(ui_.Click("StartBtn"));
        Frames(1);
        // The start tap and one frame have brought up the managers, but the room is not there yet.
        // Recorded later, after FramesUntilLobby, the battles would come too late for the offers
        // of this visit.
        for (int i = 0; i < battles; ++i) wg::CommonDataManager::Instance()->RecordBattleCount();
        if (firstReturnDone) wg::CommonDataManager::Instance()->SetHasOpenFirstAllIcon();
        FramesUntilLobby();
        CloseArrivalPanels();
    }
    // Closes the open offer panels one by one, in the order they open, until none opens.
    std::vector<std::string> CloseOffersInTurn() {
        std::vector<std::string> seen;
        // Closing one offer lets the next one open, so each round first pumps two frames. The
        // bound of 12 ends the loop should offers keep coming; the longest chain expected here has
        // 5.
        for (int guard = 0; guard < 12; ++guard) {
            Frames(2);
            std::string open;
            // Takes the last open panel in the order of this list, so the result is the true
            // opening order only while offers come one at a time.
            for (const char* name :
                 {"HeroFree_Panel", "WakeUp_Show", "Limit_Panel", "AdHero_Panel", "HideHero_Panel", "RinsFree_Panel"})
                if (PanelOpen(name)) open = name;
            if (open.empty()) break;
            seen.push_back(open);
            wg::UIManager::Instance()->CloseUI(open);
        }
        return seen;
    }
    bool IconShown(const std::string& icon) { return ui_.IsVisible(kRoom + icon); }
    // Null when the panel is not open, is not a probe, or was opened with another type, since
    // any_cast on a pointer returns null instead of throwing. The type must match exactly. The
    // result points into the probe and lasts no longer than the panel does.
    template <class T>
    const T* DataOf(const char* panel) {
        auto* probe = dynamic_cast<OfferProbe*>(wg::UIManager::Instance()->GetUI(panel));
        return probe != nullptr ? std::any_cast<T>(&probe->data) : nullptr;
    }

    // Members are built after the base class and before this class's constructor body, so the time
    // is already fixed when a test enters the lobby.
    testsupport::ScopedFakeWallClock clock_{kNow};
};

TEST_F(RoomTest, FirstVisitAfterTheFirstBattleRunsTheFirstReturnChainOnceInOrder) {
    EnterLobbyAfterBattles(1, /*firstReturnDone=*/false);
    // A new player meets the free hero first; the ring's window already
    // started with its icon when the room was built.
    EXPECT_EQ(CloseOffersInTurn(), (std::vector<std::string>{"HeroFree_Panel", "WakeUp_Show", "Limit_Panel",
                                                             "AdHero_Panel", "Limit_Panel"}));
    // The ring's own panel is not part of the chain above, though its icon is on show.
    EXPECT_TRUE(IconShown("SideBar/Left/RingFree"));
    // The battle count is still 1 on this second visit, so only the record that the chain has run
    // keeps it from starting again.
    wg::LoadSceneManager::Instance()->EnterLobbyScene();
    FramesUntilLobby();
    EXPECT_EQ(CloseOffersInTurn(), std::vector<std::string>{});
}

TEST_F(RoomTest, ChainGoesOnPastOffersThatOpenNothing) {
    // With no finished battle this visit starts no chain. It brings up the managers, so that the
    // hero can be unlocked and a battle recorded before the visit that counts.
    EnterLobbyAfterBattles(0, false);
    wg::HeroManager::Instance()->UnlockHero("5");  // the free hero is no longer on offer
    wg::CommonDataManager::Instance()->RecordBattleCount();
    wg::LoadSceneManager::Instance()->EnterLobbyScene();
    FramesUntilLobby();
    const auto seen = CloseOffersInTurn();
    // The step for the free hero opens no panel, so there is nothing to close; the chain must move
    // on by itself, which makes the wake-up offer the first one seen.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "WakeUp_Show");
}

struct CountCase {
    const char* name;
    int battles;
    // Panels in the order they open, empty when the count brings no offer.
    std::vector<std::string> offers;
    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class BattleCountCases : public RoomTest, public testing::WithParamInterface<CountCase> {};

TEST_P(BattleCountCases, OfferAfterABattleFollowsTheBattleCount) {
    // The first return chain is marked as done, so only the battle count decides what opens.
    EnterLobbyAfterBattles(GetParam().battles, /*firstReturnDone=*/true);
    EXPECT_EQ(CloseOffersInTurn(), GetParam().offers);
}

INSTANTIATE_TEST_SUITE_P(Lobby, BattleCountCases,
                         testing::Values(CountCase{"SecondBattleOffersTheWakeUp", 2, {"WakeUp_Show"}},
                                         CountCase{"ThirdBattleShowsTheHiddenHero", 3, {"HideHero_Panel"}},
                                         CountCase{"FourthBattleOffersDice", 4, {"Limit_Panel"}},
                                         CountCase{"FifthBattleOffersTheAdHero", 5, {"AdHero_Panel"}},
                                         CountCase{"SeventhBattleOffersNothing", 7, {}},
                                         CountCase{"NoBattleOffersNothing", 0, {}}),
                         test::kCaseName);

TEST_F(RoomTest, FourthBattlePutsEveryFreeDiceSlotOnShowAndOpensOneDicePanel) {
    EnterLobbyAfterBattles(4, true);
    Frames(2);
    EXPECT_TRUE(PanelOpen("Limit_Panel"));
    const auto* offer = DataOf<wg::UILimit_UIData>("Limit_Panel");
    // Also checks the type: the pointer is null if the panel was opened with anything but a
    // UILimit_UIData.
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->currencyCount.type, wg::CurrencyType::RandomCoupon);
    EXPECT_EQ(offer->currencyCount.count, 15);
    EXPECT_TRUE(offer->noLimitCount);
    for (const char* slot : {"SideBar/Right/Coupon1", "SideBar/Right/Coupon2", "SideBar/Right/Coupon3"}) {
        EXPECT_TRUE(IconShown(slot)) << slot;
        eng::GameObject* countDown = ui_.Find(kRoom + std::string(slot) + "/CountDown");
        ASSERT_NE(countDown, nullptr);
        const std::int64_t left = countDown->GetComponent<wg::CountDownTimeItem>()->remaining();
        EXPECT_GT(left, 3590) << slot;  // an hour on show, counting down
        EXPECT_LE(left, 3600) << slot;
    }
    // The probe pays nothing itself, so the test calls the callback in its place. Only the claimed
    // slot may disappear.
    offer->receiveCb();  // the panel paid the claim of the first slot
    EXPECT_FALSE(IconShown("SideBar/Right/Coupon1"));
    EXPECT_TRUE(IconShown("SideBar/Right/Coupon2"));
}

// The advert the room pops up must be left through its button: the panel
// reads that from its argument's record, which a bare `true` is not.
TEST_F(RoomTest, TheWakeUpAdvertAfterABattleIgnoresBackdropTaps) {
    EnterLobbyAfterBattles(2, true);
    Frames(2);
    const auto* advert = DataOf<wg::UIWakeUpShow_UIData>("WakeUp_Show");
    ASSERT_NE(advert, nullptr);
    EXPECT_TRUE(advert->mustGoToHero);
}

TEST_F(RoomTest, EighthBattleOpensOneEligibleOfferChosenAtRandom) {
    // Must come before entering, because the offer is drawn on arrival. A value this close to 1
    // falls on the last of the four candidates: 0.99 * 4 = 3.96, index 3 counted from 0.
    eng::Random::Shared().InjectValues({0.99f});
    EnterLobbyAfterBattles(8, true);
    const auto seen = CloseOffersInTurn();
    ASSERT_EQ(seen.size(), 1u);
    // Eligible on a fresh account: dice, wake-up, coins, the ad hero; the last draw picks the ad hero.
    EXPECT_EQ(seen.front(), "AdHero_Panel");
}

TEST_F(RoomTest, AResumableBattleAsksToResumeInsteadOfAnyOffer) {
    // The saved battle is written before the launch, so that it is there when the game starts and
    // reads its data.
    eng::test::WriteText(DataFile("ResumeBattleData"),
                         R"({"heroId": "1", "levelId": "1", "battleStatus": 2, "battleTime": 30, "heroHp": 50})");
    // One battle with the chain not yet run would normally start the first return offers, so the
    // empty list below shows that the question comes before them.
    EnterLobbyAfterBattles(1, /*firstReturnDone=*/false);
    Frames(20);
    ASSERT_TRUE(PanelOpen(wg::kMessagePanel));
    EXPECT_EQ(ui_.TextOf("Message_Panel/Window/MsgText"), std::string(wg::kResumeBattleMessage));
    // Looks only at the six offer panels, so the message panel stays open for the tap that
    // follows.
    EXPECT_EQ(CloseOffersInTurn(), std::vector<std::string>{});
    ASSERT_TRUE(ui_.Click("Message_Panel/Window/LeftBtn"));
    Frames(2);
    // The left button declines: the saved battle is dropped and no resume is under way.
    EXPECT_FALSE(wg::BattleManager::Instance()->CanResumeBattle());
    EXPECT_FALSE(wg::BattleManager::Instance()->IsResumeBattle());
}

struct IdleCase {
    const char* name;
    // Time between the last claim and kNow; 180 minutes make a full bar.
    std::int64_t minutesAgo;
    const char* text;
    friend void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }
};

class IdleCases : public RoomTest, public testing::WithParamInterface<IdleCase> {};

TEST_P(IdleCases, IdleProgressShowsTheShareOfThreeHours) {
    // The clock goes back first, so that the claim is stamped in the past, and then forward to
    // kNow. 90 of 180 minutes give 50%, while 1440 would be 800% and is held at 100%.
    clock_->SetNow(kNow - GetParam().minutesAgo * 60);
    EnterLobbyAfterBattles(0, true);
    wg::CommonDataManager::Instance()->RecordIdleRewardTime();
    clock_->SetNow(kNow);
    // The label still shows the share from before the clock moved, so a refresh is asked for
    // instead of waiting for the next update.
    wg::LobbyEvent::OnRefreshActList().Invoke();
    EXPECT_EQ(ui_.TextOf(kRoom + std::string("SideBar/Right/Idle/Progress")), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Lobby, IdleCases,
                         testing::Values(IdleCase{"JustClaimed", 0, "0%"}, IdleCase{"NinetyMinutes", 90, "50%"},
                                         IdleCase{"ThreeHours", 180, "100%"}, IdleCase{"ADay", 1440, "100%"}),
                         test::kCaseName);

TEST_F(RoomTest, FullIdleProgressStopsUpdating) {
    clock_->SetNow(kNow - 3 * 3600);
    EnterLobbyAfterBattles(0, true);
    wg::CommonDataManager::Instance()->RecordIdleRewardTime();
    clock_->SetNow(kNow);
    wg::LobbyEvent::OnRefreshActList().Invoke();
    // This claim would bring the label down to 0% if it were still being updated. The 2.5 seconds
    // leave room for two updates of one second each, so a label still at 100% shows that they have
    // stopped.
    wg::CommonDataManager::Instance()->RecordIdleRewardTime();  // claimed elsewhere, no refresh asked
    Seconds(2.5f);
    EXPECT_EQ(ui_.TextOf(kRoom + std::string("SideBar/Right/Idle/Progress")), "100%");
}

TEST_F(RoomTest, PartIdleProgressCountsOnEverySecond) {
    EnterLobbyAfterBattles(0, true);
    wg::CommonDataManager::Instance()->RecordIdleRewardTime();
    wg::LobbyEvent::OnRefreshActList().Invoke();
    // No refresh is asked after this jump, so only the update each second can change the label.
    // 1.2 seconds of frames are enough for one; the frames do not move the fake clock, so the
    // share is exactly 90 of 180 minutes.
    clock_->SetNow(kNow + 90 * 60);
    Seconds(1.2f);
    EXPECT_EQ(ui_.TextOf(kRoom + std::string("SideBar/Right/Idle/Progress")), "50%");
}

TEST_F(RoomTest, EnterButtonBlocksInputWhileItAnimatesThenOpensTheLevelChoiceOnce) {
    EnterLobbyAfterBattles(0, true);
    ASSERT_TRUE(ui_.Click(kRoom + std::string("EnterBtn")));
    EXPECT_FALSE(ui_.Click(kRoom + std::string("EnterBtn")));  // the second tap finds input blocked
    EXPECT_FALSE(PanelOpen("MapSelect_Panel"));
    // 30 frames cover the button's animation, after which the panel opens and input returns.
    // Blocking input until then is what keeps a double tap from opening it twice.
    Seconds(0.5f);
    EXPECT_TRUE(PanelOpen("MapSelect_Panel"));
    EXPECT_TRUE(ui_.Click("SafeArea/BottomBar/Btn_Task"));  // input is back
}

TEST_F(RoomTest, SideBarFadesOutAwayFromTheRoomAndBackIn) {
    EnterLobbyAfterBattles(0, true);
    const std::string activity = kRoom + std::string("SideBar/Right/Activity");
    EXPECT_TRUE(ui_.IsVisible(activity));
    tabs().MoveTo(wg::LobbyTabEnum::Task);
    Seconds(0.3f);
    // Checked through the flag because the icon sits on the Room page, which is itself switched
    // off once the slide has ended.
    EXPECT_FALSE(tabs().sideBarIsShow());
    tabs().MoveTo(wg::LobbyTabEnum::Room);
    Seconds(0.3f);
    EXPECT_TRUE(ui_.IsVisible(activity));
}

struct IconCase {
    const char* name;
    const char* icon;
    const char* panel;
    friend void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }
};

class RoomIconCases : public RoomTest, public testing::WithParamInterface<IconCase> {};

TEST_P(RoomIconCases, IconOpensItsPanel) {
    // One finished battle is needed for the ad hero's icon to show at all.
    EnterLobbyAfterBattles(1, /*firstReturnDone=*/true);
    // Offers that came up on arrival are closed first, so that none covers the icons and a panel
    // found open afterwards was opened by the tap.
    CloseOffersInTurn();
    ASSERT_TRUE(ui_.Click(kRoom + std::string(GetParam().icon)));
    Frames(2);
    EXPECT_TRUE(PanelOpen(GetParam().panel));
}

INSTANTIATE_TEST_SUITE_P(Lobby, RoomIconCases,
                         testing::Values(IconCase{"AdHero", "SideBar/Left/AdHero", "AdHero_Panel"},
                                         IconCase{"FreeRing", "SideBar/Left/RingFree", "RinsFree_Panel"},
                                         IconCase{"Activity", "SideBar/Right/Activity", "OneDay_Panel"},
                                         IconCase{"Invite", "SideBar/Right/Invite", "OneDay_Panel"},
                                         IconCase{"Idle", "SideBar/Right/Idle", "Idle_Panel"},
                                         IconCase{"Notice", "TopLeft/NoticeBtn", "Notice_Panel"}),
                         test::kCaseName);

TEST_F(RoomTest, AdHeroIconCarriesTheHeroAndActivityOpensOnTheDailyTab) {
    EnterLobbyAfterBattles(1, true);
    CloseOffersInTurn();
    ASSERT_TRUE(ui_.Click(kRoom + std::string("SideBar/Left/AdHero")));
    Frames(2);
    // The hero id must have been passed as a std::string; a bare literal would be stored as a char
    // pointer and give null here.
    const auto* hero = DataOf<std::string>("AdHero_Panel");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(*hero, "3");
    ASSERT_TRUE(ui_.Click(kRoom + std::string("SideBar/Right/Activity")));
    Frames(2);
    const auto* tab = DataOf<wg::OneDayTab>("OneDay_Panel");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(*tab, wg::OneDayTab::Daily);
}

TEST_F(RoomTest, AdHeroIconWaitsForTheFirstFinishedBattle) {
    // The first return is marked as done, as in RoomIconCases, where one battle makes the same
    // icon tappable; the battle count is what differs.
    EnterLobbyAfterBattles(0, true);
    EXPECT_FALSE(IconShown("SideBar/Left/AdHero"));
}

}  // namespace
