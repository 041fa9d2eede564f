// The hero tab, the hero choice and the attribute panel, tapped as a player would.
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "meta/HeroManager.h"
#include "meta/HeroPanelData.h"
#include "meta/LobbyEvent.h"
#include "support/CaseName.h"
#include "ui/CountDownTimeItem.h"
#include "ui/LobbyPanelFixture.h"
#include "ui/hero/UIRole.h"
#include "ui/hero/UIRoleAttribute.h"

namespace {

using wg::CurrencyType;
using wg::HeroState;

constexpr char kRole[] = "Role_Panel";
constexpr char kAttr[] = "RoleAttribute_Panel";

// Card("2", "UnlockBtn") gives the path of that button on hero 2's card. With an empty part the
// path ends in a slash, which serves both as a prefix for Visible() and as the tap target for the
// card itself.
std::string Card(const char* heroId, const char* part) {
    return std::string("Role_Panel/List/Viewport/Content/Role_") + heroId + "/" + part;
}

class HeroScreensTest : public test::LobbyPanelTest {
protected:
    wg::HeroManager& heroes() { return *wg::HeroManager::Instance(); }
    HeroState StateOf(const char* id) { return heroes().GetHeroData(id).state; }
    void Pay(CurrencyType type, int count) { wg::InventoryManager::Instance()->AddCurrencyCount(type, count); }
    // Takes the whole balance of that type, so a following Pay() sets an exact amount.
    void Spend(CurrencyType type) { wg::InventoryManager::Instance()->DecCurrencyCount(type, Balance(type)); }
    // The result is null when the open panel is of another type or there is none, so tests that
    // are not sure the panel opened assert on it before reading the tab.
    wg::UIRoleAttribute* Attribute() { return dynamic_cast<wg::UIRoleAttribute*>(panels().GetUI(kAttr)); }
    void OpenAttribute(const char* heroId, wg::RoleAttributeTab tab) {
        Open(kAttr, wg::UIRoleAttribute_UIData{heroId, tab});
    }
    // Joins the names of the visible parts with single spaces, in the order of parts and not of
    // the screen. An expected text must therefore keep that order, and one comparison catches both
    // a missing part and an extra one.
    std::string Visible(const std::vector<std::string>& parts, const std::string& prefix) {
        std::string shown;
        for (const std::string& part : parts)
            if (ui_.IsVisible(prefix + part)) shown += (shown.empty() ? "" : " ") + part;
        return shown;
    }
};

struct CardCase {
    const char* name;
    const char* heroId;
    HeroState state;  // set before the tab opens
    // The parts in the order that the test passes them to Visible(), separated by one space.
    const char* shown;
    const char* unlockLabel;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class CardByState : public HeroScreensTest, public testing::WithParamInterface<CardCase> {};

TEST_P(CardByState, ShowsTheButtonsItsStateAllows) {
    // UnFind stands for a hero with no data added, so that case leaves the hero manager as the
    // game started it.
    if (GetParam().state != HeroState::UnFind) heroes().AddOrSetHeroData(GetParam().heroId, GetParam().state);
    Open(kRole, 0);

    const std::string card = Card(GetParam().heroId, "");
    // The list also names parts that no case expects, such as EnterBtn, so the comparison fails if
    // the hero tab ever shows one.
    EXPECT_EQ(Visible({"Unseen", "Figure", "Skill", "WokenMark", "NotFoundBtn", "UnlockBtn", "AttributeBtn",
                       "WakeUpBtn/Lit", "EnterBtn"},
                      card),
              GetParam().shown);
    // Cases without an unlock label skip this check, since their unlock button is not shown.
    if (*GetParam().unlockLabel != 0) {
        EXPECT_EQ(TextAt(card + "UnlockBtn/Label"), GetParam().unlockLabel);
    }
}

// Heroes 2 and 4 share a state and the same buttons but differ in the label, so the label follows
// the hero's way of unlocking. Hero 1 appears twice to show what waking up adds: the mark and the
// lit button.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardByState,
    testing::Values(CardCase{"NeverSeen", "3", HeroState::UnFind, "Unseen NotFoundBtn", ""},
                    CardCase{"FoundForFragments", "2", HeroState::NeedUnlock, "Figure Skill UnlockBtn", "解锁"},
                    CardCase{"FoundForAShare", "4", HeroState::NeedUnlock, "Figure Skill UnlockBtn", "分享立即获得"},
                    CardCase{"Playable", "1", HeroState::Unlock, "Figure Skill AttributeBtn", ""},
                    CardCase{"WokenUp", "1", HeroState::WakeUp, "Figure Skill WokenMark AttributeBtn WakeUpBtn/Lit",
                             ""}),
    test::kCaseName);

TEST_F(HeroScreensTest, TheHeroTabListsEveryHeroByIdAndSelectsTheFirst) {
    Open(kRole, 0);
    auto* role = dynamic_cast<wg::UIRole*>(panels().GetUI(kRole));
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->selectedHeroId(), "1");
    EXPECT_EQ(TextAt("Role_Panel/Header/Info/Name"), "铁牙");
    EXPECT_TRUE(ui_.IsVisible(Card("1", "Selected")));

    // Selecting another card must also clear the mark on the first one, which the last check
    // covers.
    ASSERT_TRUE(Tap(Card("3", "")));
    EXPECT_EQ(role->selectedHeroId(), "3");
    EXPECT_EQ(TextAt("Role_Panel/Header/Info/Desc"), "风暴中心似乎站着一个人……") << "an unseen hero keeps its secret";
    EXPECT_FALSE(ui_.IsVisible(Card("1", "Selected")));
}

TEST_F(HeroScreensTest, AScrollRequestSelectsTheHeroOnceTheGlideEnds) {
    Open(kRole, 0);
    auto* role = dynamic_cast<wg::UIRole*>(panels().GetUI(kRole));
    ASSERT_NE(role, nullptr);
    EXPECT_LT(role->ScrollOffsetOf("1"), role->ScrollOffsetOf("4")) << "the second row lies further down";

    // The request does not select at once: after 10 frames hero 1 is still selected, and by frame
    // 40 the glide has ended and hero 4 is.
    wg::LobbyEvent::OnSelectRoleScroll().Invoke("4");
    Frames(10);
    EXPECT_EQ(role->selectedHeroId(), "1");
    Frames(30);
    EXPECT_EQ(role->selectedHeroId(), "4");
}

struct UnlockCase {
    const char* name;
    int fragments;
    HeroState after;
    int fragmentsLeft;
    // Whether the tap is expected to open the panel for missing fragments.
    bool shortagePanel;
    friend void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }
};

class UnlockByPrice : public HeroScreensTest, public testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockByPrice, TakesTheShownPriceOrOffersFragmentsAndTakesNothing) {
    // The game starts with some fragments, so they are removed first to leave exactly the case's
    // amount.
    Spend(CurrencyType::Fragment);
    Pay(CurrencyType::Fragment, GetParam().fragments);
    Open(kRole, 0);
    EXPECT_EQ(TextAt(Card("2", "UnlockBtn/PriceText")), "30");

    ASSERT_TRUE(Tap(Card("2", "UnlockBtn")));

    EXPECT_EQ(StateOf("2"), GetParam().after);
    EXPECT_EQ(Balance(CurrencyType::Fragment), GetParam().fragmentsLeft);
    EXPECT_EQ(IsOpen(wg::kLimitPanel), GetParam().shortagePanel);
    // The attribute button is visible just when the purchase went through, which shows that the
    // open tab refreshed its card.
    EXPECT_EQ(ui_.IsVisible(Card("2", "AttributeBtn")), GetParam().after == HeroState::Unlock);
}

// The cases sit around the price of 30: 35 leaves 5, 30 is just enough and leaves 0, and 29 buys
// nothing and stays 29.
INSTANTIATE_TEST_SUITE_P(Cases, UnlockByPrice,
                         testing::Values(UnlockCase{"Enough", 35, HeroState::Unlock, 5, false},
                                         UnlockCase{"Exact", 30, HeroState::Unlock, 0, false},
                                         UnlockCase{"Short", 29, HeroState::NeedUnlock, 29, true}),
                         test::kCaseName);

TEST_F(HeroScreensTest, AShareUnlocksAHeroWaitingForItsShareTimerAtOnce) {
    // Finding hero 3 puts it into the waiting state with two hours on its timer, which is the text
    // read below.
    heroes().FindHero("3");
    Open(kRole, 0);
    EXPECT_EQ(TextAt(Card("3", "ShareTime")), "2:00:00后解锁");

    ASSERT_TRUE(Tap(Card("3", "UnlockBtn")));

    EXPECT_EQ(StateOf("3"), HeroState::Unlock);
    EXPECT_FALSE(ui_.IsVisible(Card("3", "UnlockBtn")));
    EXPECT_FALSE(ui_.IsVisible(Card("3", "ShareTime")));
}

TEST_F(HeroScreensTest, TheWakeUpButtonOfAHeroNotWokenOpensTheAttributesAndSaysSo) {
    Open(kRole, 0);
    // The button can be tapped although the hero is not awake; its Lit part is what tells the two
    // states apart.
    ASSERT_TRUE(Tap(Card("1", "WakeUpBtn")));
    ASSERT_NE(Attribute(), nullptr);
    EXPECT_EQ(Attribute()->tab(), wg::RoleAttributeTab::Attribute);
    EXPECT_EQ(TextAt("MessageBox_Panel/Box/Text"), "英雄未觉醒");
}

TEST_F(HeroScreensTest, TheWakeUpTabCannotBeChosenBeforeTheHeroWakesUp) {
    // The wake-up tab is asked for but the panel falls back to the attribute tab, so the lock
    // holds for the opening data as well as for the tap on the tab below.
    OpenAttribute("1", wg::RoleAttributeTab::WakeUp);
    ASSERT_NE(Attribute(), nullptr);
    EXPECT_EQ(Attribute()->tab(), wg::RoleAttributeTab::Attribute);
    Tap("RoleAttribute_Panel/Window/Tabs/WakeUpTabBtn");
    EXPECT_EQ(Attribute()->tab(), wg::RoleAttributeTab::Attribute);
    EXPECT_TRUE(ui_.IsVisible("RoleAttribute_Panel/Window/Header/Lock"));
}

TEST_F(HeroScreensTest, WakingUpTakesTheShownFragmentsAndOpensTheWakeUpTab) {
    Pay(CurrencyType::Fragment, 15);  // 25 with the starting 10
    OpenAttribute("1", wg::RoleAttributeTab::Attribute);
    EXPECT_EQ(TextAt("RoleAttribute_Panel/Window/AttributePage/WakeUpBtn/PriceText"), "x25");
    EXPECT_EQ(TextAt("RoleAttribute_Panel/Window/AttributePage/Info/Name"), "铁牙");

    ASSERT_TRUE(Tap("RoleAttribute_Panel/Window/AttributePage/WakeUpBtn"));

    EXPECT_EQ(StateOf("1"), HeroState::WakeUp);
    // The price of 25 takes the whole balance: 10 + 15 - 25 = 0.
    EXPECT_EQ(Balance(CurrencyType::Fragment), 0);
    EXPECT_FALSE(ui_.IsVisible("RoleAttribute_Panel/Window/AttributePage/WakeUpBtn"));
    EXPECT_FALSE(ui_.IsVisible("RoleAttribute_Panel/Window/Header/Lock"));
    ASSERT_TRUE(Tap("RoleAttribute_Panel/Window/Tabs/WakeUpTabBtn"));
    EXPECT_EQ(Attribute()->tab(), wg::RoleAttributeTab::WakeUp);
    // Waking up opens the page but fills no slot; that takes an appraisal.
    EXPECT_EQ(TextAt("RoleAttribute_Panel/Window/WakeUpPage/Slots/Slot0/Text"), "未解锁");
}

TEST_F(HeroScreensTest, TooFewFragmentsToWakeUpOfferFreeFragmentsForAVideo) {
    OpenAttribute("1", wg::RoleAttributeTab::Attribute);
    // The starting 10 fragments are short of the price of 25, so the tap leads to the video offer
    // and the hero's state stays as it was.
    ASSERT_TRUE(Tap("RoleAttribute_Panel/Window/AttributePage/WakeUpBtn"));
    EXPECT_EQ(StateOf("1"), HeroState::Unlock);
    EXPECT_EQ(Balance(CurrencyType::Fragment), 10) << "nothing taken";
    ASSERT_TRUE(IsOpen("WakeUP_Panel"));

    ASSERT_TRUE(Tap("WakeUP_Panel/Window/WatchBtn"));
    // The video adds 25 to the untouched 10.
    EXPECT_EQ(Balance(CurrencyType::Fragment), 35);
    EXPECT_FALSE(IsOpen("WakeUP_Panel"));
}

TEST_F(HeroScreensTest, AppraisingAnEmptySlotTakesItsShownPriceAndOffersRerollsForIt) {
    // Setting the state directly skips the price of waking up, so the starting 10 fragments are
    // still there and the payment below makes 20.
    heroes().AddOrSetHeroData("1", HeroState::WakeUp);
    Pay(CurrencyType::Fragment, 10);
    OpenAttribute("1", wg::RoleAttributeTab::WakeUp);
    const std::string page = "RoleAttribute_Panel/Window/WakeUpPage/";
    EXPECT_EQ(Visible({"AppraiseBtn", "CoinResetBtn", "FragmentResetBtn"}, page), "AppraiseBtn");
    EXPECT_EQ(TextAt(page + "AppraiseBtn/PriceText"), "x10");
    EXPECT_TRUE(ui_.IsVisible(page + "Slots/Slot0/Select"));

    ASSERT_TRUE(Tap(page + "AppraiseBtn"));

    // 20 held less the shown price of 10.
    EXPECT_EQ(Balance(CurrencyType::Fragment), 10);
    ASSERT_EQ(heroes().GetHeroData("1").wakeUpAttributeList.size(), 1u);
    // Which attribute the slot received is left open; the check is that the placeholder text is
    // gone.
    EXPECT_NE(TextAt(page + "Slots/Slot0/Text"), "未解锁");
    EXPECT_EQ(Visible({"AppraiseBtn", "CoinResetBtn", "FragmentResetBtn"}, page), "CoinResetBtn FragmentResetBtn");
    EXPECT_EQ(TextAt(page + "CoinResetBtn/PriceText"), "x500");

    // The buttons follow the selected slot, not the hero: slot 1 is still empty, so the appraisal
    // returns and both rerolls disappear.
    ASSERT_TRUE(Tap(page + "Slots/Slot1"));
    EXPECT_FALSE(ui_.IsVisible(page + "Slots/Slot0/Select"));
    EXPECT_EQ(Visible({"AppraiseBtn", "CoinResetBtn", "FragmentResetBtn"}, page), "AppraiseBtn");
}

TEST_F(HeroScreensTest, TheHeroChoiceListsPlayableHeroesFromTheLastOneAndEntersWithTheChosen) {
    heroes().AddOrSetHeroData("2", HeroState::Unlock);
    // Selecting hero 2 makes it the last one used, which is why the list opens with its card
    // marked instead of hero 1's.
    heroes().SelectHero("2");
    int closes = 0;
    // The callback holds closes by reference. The counter is declared first and so outlives the
    // subscription, which stays in scope until after the close below.
    const eng::Subscription closing = wg::LobbyEvent::OnRoleSelectPanelClose().Subscribe([&closes] { ++closes; });
    Open(wg::kRoleSelectPanel, 0);
    const std::string list = "RoleSelect_Panel/Window/List/Viewport/Content/";
    EXPECT_TRUE(ui_.IsVisible(list + "Role_1") && ui_.IsVisible(list + "Role_2"));
    // Find returning null means that the list holds no card for hero 3 at all, which is stronger
    // than a hidden one.
    EXPECT_EQ(ui_.Find(list + "Role_3"), nullptr) << "not playable";
    EXPECT_TRUE(ui_.IsVisible(list + "Role_2/Selected"));
    // The same hero shows this button in the hero tab; here the card is for entering a battle.
    EXPECT_FALSE(ui_.IsVisible(list + "Role_1/AttributeBtn"));

    ASSERT_TRUE(ui_.Click(list + "Role_1/EnterBtn"));
    // Entering hands the hero to the battle and also replaces hero 2 as the last one used, and the
    // battle counts as a new one and not a resumed one.
    EXPECT_EQ(wg::BattleManager::Instance()->heroId(), "1");
    EXPECT_EQ(heroes().LastHeroId(), "1");
    EXPECT_FALSE(wg::BattleManager::Instance()->IsResumeBattle());

    wg::UIManager::Instance()->CloseUI(wg::kRoleSelectPanel);
    EXPECT_EQ(closes, 1);
}

TEST_F(HeroScreensTest, AHeroWithoutSkillsShowsNoSignatureSkill) {
    // The config entry has no skill field, and it is dispatched before hero 9 is added and shown.
    DispatchConfig("HeroConfig", R"({"id": "9", "heroName": "无名", "desc": "一个无名之辈。", "hp": 100})");
    heroes().AddOrSetHeroData("9", HeroState::Unlock);
    Open("HeroReward_Panel", std::string("9"));
    EXPECT_EQ(TextAt("HeroReward_Panel/Window/Info/Name"), "无名");
    EXPECT_FALSE(ui_.IsVisible("HeroReward_Panel/Window/Info/Skill"));
}

struct CountDownCase {
    const char* name;
    std::int64_t seconds;
    const char* format;
    const char* text;
    friend void PrintTo(const CountDownCase& c, std::ostream* os) { *os << c.name; }
};

// FormatLeft is called without an object, so these cases need neither a running game nor the panel
// fixture.
class CountDownText : public testing::TestWithParam<CountDownCase> {};

TEST_P(CountDownText, ShowsTheTimeOfTheDayLeft) {
    EXPECT_EQ(wg::CountDownTimeItem::FormatLeft(GetParam().seconds, GetParam().format), GetParam().text);
}

// Whole days are dropped: 90061 = 86400 + 3661, and 3661 seconds read 1:01:01. Hours are not
// padded while minutes and seconds take two digits, {0} marks where the time goes, and a negative
// rest counts as zero.
INSTANTIATE_TEST_SUITE_P(Cases, CountDownText,
                         testing::Values(CountDownCase{"ADayAnHourAMinuteASecond", 90061, "", "1:01:01"},
                                         CountDownCase{"UnderAMinute", 59, "", "0:00:59"},
                                         CountDownCase{"Wrapped", 3600, "{0}后结束", "1:00:00后结束"},
                                         CountDownCase{"RunOut", -5, "", "0:00:00"}),
                         test::kCaseName);

TEST_F(HeroScreensTest, ACountdownTicksOnRealSecondsAndCallsBackOnceAtZero) {
    OpenAttribute("1", wg::RoleAttributeTab::Attribute);  // any live node to hang the widget on
    eng::GameObject& node = *ui_.Find("RoleAttribute_Panel/Window/Tabs");
    auto& countDown = node.AddComponent<wg::CountDownTimeItem>();
    int ends = 0;
    // At double speed a countdown on scaled time would already be at 0 after 61 frames, so the 1
    // left there proves that it follows real time.
    runtime().time().SetTimeScale(2.0f);
    // The callback holds ends by reference, so it has to fire while this test body is still
    // running.
    countDown.Init(2, [&ends] { ++ends; });
    Frames(61);
    EXPECT_EQ(countDown.remaining(), 1);
    // These frames run well past the end of the 2 seconds, so a callback repeated at zero would
    // raise ends above 1.
    Frames(120);
    EXPECT_EQ(countDown.remaining(), 0);
    EXPECT_EQ(ends, 1);
}

}  // namespace
