/*
 * Drives the lobby's small panels (notice, consent, level choice, help, settings, exchange code)
 * by simulated taps and checks the labels, open panels and manager state that result. SetUp enters
 * the lobby with the arrival panels kept and then answers them through their own buttons, so
 * LobbyPanelsTest cases start on an uncovered room page with consent refused. ConsentTest leaves
 * that step out because it needs the question unanswered. Frames are pumped by hand after a tap,
 * and the counts matter: a toast is read a frame or two later, a closing panel only after its
 * animation.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleManager.h"
#include "meta/HeroPanelData.h"
#include "meta/InventoryManager.h"
#include "meta/LevelManager.h"
#include "platform/analytics/AnalyticsManager.h"
#include "support/CaseName.h"
#include "ui/UIManager.h"
#include "ui/lobby/LobbyFixture.h"

namespace {

// Both prefixes are plain char pointers, so one side of a + must first become a std::string; two
// pointers cannot be added.
constexpr const char* kRoom = "SafeArea/TabView/Tabs/Room/Room_Panel/";
constexpr const char* kRows = "MapSelect_Panel/Window/List/Viewport/Content/";

// The lobby's own small panels, reached by taps as a player does.
class LobbyPanelsTest : public test::LobbyTest {
protected:
    // The 20 frames let the arrival panels come up before Dismiss looks for their buttons.
    void SetUp() override {
        EnterLobby(/*keepArrivalPanels=*/true);
        Frames(20);
        Dismiss("Consent_Panel/Window/RefuseBtn");
        Dismiss("Notice_Panel/Window/OkBtn");
    }
    // A missing button is accepted, so a panel that did not come up is no failure; a button that
    // is found must take the tap.
    void Dismiss(const std::string& button) {
        if (ui_.Find(button) == nullptr) return;
        ASSERT_TRUE(ui_.Click(button));
        Frames(20);
    }
    // A failed tap returns from this helper only and skips its frames; the test body carries on.
    // Callers pass 1 or 2 frames when they want to read a toast or an early state.
    void Tap(const std::string& path, int frames = 20) {
        ASSERT_TRUE(ui_.Click(path)) << path;
        Frames(frames);
    }
    // Twice the usual wait, because the enter button animates with input blocked before the level
    // panel opens.
    void OpenLevelChoice() { Tap(kRoom + std::string("EnterBtn"), 40); }
    // Each key object is named by its character, so N is tapped at
    // ExchangeCode_Panel/Window/Keys/N. Typing stops at the first key that cannot be clicked.
    void TypeOnKeys(const std::string& code) {
        for (char c : code) ASSERT_TRUE(ui_.Click(std::string("ExchangeCode_Panel/Window/Keys/") + c)) << c;
    }
};

// SetUp was the first visit. The scene being left is also the lobby, so its name alone cannot tell
// when the second visit is ready; FramesUntilLobby waits for the loading screen to go as well.
TEST_F(LobbyPanelsTest, NoticeOpensOnlyOnTheFirstLobbyVisitOfTheProcess) {
    wg::LoadSceneManager::Instance()->EnterLobbyScene();
    FramesUntilLobby();
    Frames(20);
    EXPECT_FALSE(wg::UIManager::Instance()->HasUI("Notice_Panel"));
}

TEST_F(LobbyPanelsTest, LevelChoiceLocksWhatIsNotOpenYetAndNamesHowToOpenIt) {
    OpenLevelChoice();
    ASSERT_TRUE(PanelOpen("MapSelect_Panel"));
    EXPECT_FALSE(ui_.IsVisible(kRows + std::string("Step1/NormalBtn/Lock")));
    EXPECT_TRUE(ui_.IsVisible(kRows + std::string("Step1/HardBtn/Lock")));
    EXPECT_TRUE(ui_.IsVisible(kRows + std::string("Step2/NormalBtn/Lock")));
    EXPECT_EQ(ui_.TextOf(kRows + std::string("Step2/Name")), "枯木林");
    Tap(kRows + std::string("Step2/NormalBtn"), 2);
    EXPECT_EQ(ui_.TextOf("MessageBox_Panel"), "上一关卡普通难度存活25分钟解锁");
    // Both messages use the same panel, so the first toast gets 200 frames, over three seconds, to
    // go before the second is read.
    Frames(200);
    Tap(kRows + std::string("Step1/HardBtn"), 2);
    EXPECT_EQ(ui_.TextOf("MessageBox_Panel"), "当前关卡普通难度存活30分钟解锁");
    EXPECT_EQ(SceneName(), wg::kLobbyScene);
}

TEST_F(LobbyPanelsTest, AnOpenedLevelIsShownOpenOnTheNextVisit) {
    // Id "3" opens the normal difficulty of Step2, so level ids are not step numbers. The unlock
    // comes before the panel opens, which must then show the stored state.
    wg::LevelManager::Instance()->UnlockLevel("3");
    OpenLevelChoice();
    EXPECT_FALSE(ui_.IsVisible(kRows + std::string("Step2/NormalBtn/Lock")));
}

TEST_F(LobbyPanelsTest, EnteringAnOpenLevelSetsItForTheBattleAndGoesOnToTheHeroChoice) {
    OpenLevelChoice();
    Tap(kRows + std::string("Step1/NormalBtn"), 1);
    EXPECT_EQ(wg::BattleManager::Instance()->levelId(), "1");
    bool entered = false;
    // The hero panel may exist before its button can be tapped, so each frame tries again until a
    // click lands, for at most 120 frames.
    for (int i = 0; i < 120 && !entered; ++i) {
        Frames(1);
        entered = wg::UIManager::Instance()->HasUI(wg::kRoleSelectPanel) &&
                  ui_.Click("RoleSelect_Panel/Window/List/Viewport/Content/Role_1/EnterBtn");
    }
    ASSERT_TRUE(entered) << "the hero choice comes after the level choice";
    for (int i = 0; i < 200 && SceneName() != wg::kBattleScene; ++i) Frames(1);
    EXPECT_EQ(SceneName(), wg::kBattleScene);
}

TEST_F(LobbyPanelsTest, HelpShowsTheLevelTipAndTheBestSurvivalTime) {
    // The record is changed in place through the returned reference: 754 seconds are 12 * 60 + 34,
    // shown as 12 minutes 34 seconds.
    wg::LevelManager::Instance()->GetLevelItemStoreData("1").maxLifeTime = 754;
    OpenLevelChoice();
    Tap(kRows + std::string("Step1/HelpBtn"));
    EXPECT_EQ(ui_.TextOf("MapTip_Panel/Window/LifeTime"), "最长存活 12分34秒");
    EXPECT_EQ(ui_.TextOf("MapTip_Panel/Window/Tip"), "荒原一望无际，怪物会从四面八方涌来，别停下脚步！");
    Tap("MapTip_Panel/Window/OkBtn");
    EXPECT_FALSE(PanelOpen("MapTip_Panel"));
}

TEST_F(LobbyPanelsTest, ClosingTheLevelChoiceGivesTheEnterButtonBackAtFullSize) {
    OpenLevelChoice();
    Tap("MapSelect_Panel/Window/CloseBtn");
    eng::GameObject* button = ui_.Find(kRoom + std::string("EnterBtn"));
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
    // Opening the panel again shows that the button takes taps too, besides having its scale back.
    OpenLevelChoice();
    EXPECT_TRUE(PanelOpen("MapSelect_Panel"));
}

TEST_F(LobbyPanelsTest, ConsentCanBeChangedInTheSettings) {
    Tap(kRoom + std::string("TopLeft/SettingBtn"));
    // SetUp refused consent, so the switch starts off; each tap below must flip both the manager
    // and the label within one frame.
    EXPECT_EQ(ui_.TextOf("Setting_Panel/Window/ConsentBtn/State"), "关");
    Tap("Setting_Panel/Window/ConsentBtn", 1);
    EXPECT_TRUE(wg::AnalyticsManager::Instance()->HasConsent());
    EXPECT_EQ(ui_.TextOf("Setting_Panel/Window/ConsentBtn/State"), "开");
    Tap("Setting_Panel/Window/ConsentBtn", 1);
    EXPECT_FALSE(wg::AnalyticsManager::Instance()->HasConsent());
}

TEST_F(LobbyPanelsTest, SettingsReachTheExchangeCodeAndTheLicences) {
    Tap(kRoom + std::string("TopLeft/SettingBtn"));
    Tap("Setting_Panel/Window/LicenceBtn");
    // A missing text becomes an empty string, in which nothing is found, so the check fails in the
    // normal way.
    EXPECT_NE(ui_.TextOf("Licence_Panel/Window/Text").value_or("").find("SIL OFL 1.1"), std::string::npos);
    Tap("Licence_Panel/Window/CloseBtn");
    EXPECT_FALSE(PanelOpen("Licence_Panel"));
    Tap("Setting_Panel/Window/ExchangeBtn");
    EXPECT_TRUE(PanelOpen("ExchangeCode_Panel"));
}

struct CodeCase {
    const char* name;
    const char* typed;
    const char* message;  // the toast; empty when the code paid
    // Also decides the expected panel state: a gain above 0 means the panel has closed, 0 means it
    // is still open.
    int coinGain;
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes.
    friend void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }
};

class ExchangeCodeCases : public LobbyPanelsTest, public testing::WithParamInterface<CodeCase> {};

TEST_P(ExchangeCodeCases, TypedCodePaysOnceOrSaysWhyNot) {
    Tap(kRoom + std::string("TopLeft/SettingBtn"));
    Tap("Setting_Panel/Window/ExchangeBtn");
    auto* inventory = wg::InventoryManager::Instance();
    const int coins = inventory->GetCurrencyCount(wg::CurrencyType::Coin);
    TypeOnKeys(GetParam().typed);
    Tap("ExchangeCode_Panel/Window/ExchangeBtn", 2);
    EXPECT_EQ(inventory->GetCurrencyCount(wg::CurrencyType::Coin), coins + GetParam().coinGain);
    EXPECT_EQ(PanelOpen("ExchangeCode_Panel"), GetParam().coinGain == 0);
    if (*GetParam().message != '\0') {
        EXPECT_EQ(ui_.TextOf("MessageBox_Panel"), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Lobby, ExchangeCodeCases,
                         testing::Values(CodeCase{"KnownCodePaysAndCloses", "HUANGYUAN", "", 1000},
                                         CodeCase{"UnknownCodeIsRefused", "NOPE42", "兑换码不存在", 0}),
                         test::kCaseName);

TEST_F(LobbyPanelsTest, ACodeRedeemsOnlyOnceAndTheDeleteKeyMendsATypo) {
    auto* inventory = wg::InventoryManager::Instance();
    const int coins = inventory->GetCurrencyCount(wg::CurrencyType::Coin);
    for (int round = 0; round < 2; ++round) {
        Tap(kRoom + std::string("TopLeft/SettingBtn"));
        Tap("Setting_Panel/Window/ExchangeBtn");
        TypeOnKeys("HUANGYUANX");
        ASSERT_TRUE(ui_.Click("ExchangeCode_Panel/Window/DeleteBtn"));
        EXPECT_EQ(ui_.TextOf("ExchangeCode_Panel/Window/Input/Text"), "HUANGYUAN");
        Tap("ExchangeCode_Panel/Window/ExchangeBtn", 2);
        Frames(200);
        // The paying round closes the code panel itself, the refused round leaves it open. Both
        // panels must be gone before the next round taps the settings button.
        if (PanelOpen("ExchangeCode_Panel")) Tap("ExchangeCode_Panel/Window/CloseBtn");
        if (PanelOpen("Setting_Panel")) Tap("Setting_Panel/Window/CloseBtn");
    }
    // Two rounds with the same code add 1000 in total, not 2000.
    EXPECT_EQ(inventory->GetCurrencyCount(wg::CurrencyType::Coin), coins + 1000);
}

TEST_F(LobbyPanelsTest, ExchangeButtonPaysOnceEvenWhenTappedDuringTheCloseAnimation) {
    Tap(kRoom + std::string("TopLeft/SettingBtn"));
    Tap("Setting_Panel/Window/ExchangeBtn");
    auto* inventory = wg::InventoryManager::Instance();
    const int coins = inventory->GetCurrencyCount(wg::CurrencyType::Coin);
    TypeOnKeys("XINSHOU2024");
    ASSERT_TRUE(ui_.Click("ExchangeCode_Panel/Window/ExchangeBtn"));
    // The results of the two extra taps are ignored, since a tap may be blocked or may land
    // without effect; only the balance counts, one gain of 2000.
    ui_.Click("ExchangeCode_Panel/Window/ExchangeBtn");
    Frames(3);
    ui_.Click("ExchangeCode_Panel/Window/ExchangeBtn");
    Frames(30);
    EXPECT_EQ(inventory->GetCurrencyCount(wg::CurrencyType::Coin), coins + 2000);
}

class ConsentTest : public test::LobbyTest {};

TEST_F(ConsentTest, TheConsentIsAskedUntilAnsweredAndThenNeverAgain) {
    EnterLobby(/*keepArrivalPanels=*/true);
    Frames(20);
    ASSERT_TRUE(PanelOpen("Consent_Panel"));
    EXPECT_FALSE(wg::AnalyticsManager::Instance()->HasConsent());
    ASSERT_TRUE(ui_.Click("Consent_Panel/Window/AgreeBtn"));
    Frames(20);
    EXPECT_TRUE(wg::AnalyticsManager::Instance()->HasConsent());
    wg::LoadSceneManager::Instance()->EnterLobbyScene();
    FramesUntilLobby();
    // The same 20 frames that let the question appear on the first visit, so its absence now is
    // not just a matter of looking too early.
    Frames(20);
    EXPECT_FALSE(wg::UIManager::Instance()->HasUI("Consent_Panel"));
}

}  // namespace
