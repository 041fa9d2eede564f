// A player's first week, played through the screens only: every step is a tap
// on a named element (the code entry typed on its key pad, each rewarded video
// sat through and closed), one launch of the game a day on a fake wall clock.
// Each day quits the game, so what is checked is what the save files hold.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiAutomation.h"
#include "meta/CommonData.h"
#include "meta/ExchangeCodeDataStore.h"
#include "meta/HeroDataStore.h"
#include "meta/InventoryStore.h"
#include "meta/PropDataStore.h"
#include "meta/TaskDataStore.h"
#include "support/SaveFiles.h"
#include "support/ScopedFakeWallClock.h"
#include "support/TempDirectory.h"
#include "ui/SceneNames.h"

namespace {

using wg::CurrencyType;
using wg::HeroState;
using wg::TaskState;

constexpr char kRoom[] = "SafeArea/TabView/Tabs/Room/Room_Panel/";
using Panels = std::vector<std::string>;

constexpr char kLimitClaim[] = "Limit_Panel/Window/ClaimBtn";

class LobbyWeekTest : public testing::Test {
protected:
    ~LobbyWeekTest() override { Quit(); }

    // A new process on the save files the last one left, at this local time,
    // from the launch screen into the lobby.
    void Launch(const eng::DateTime& localNow) {
        Quit();
        clock_->SetNowLocal(localNow);
        wg::app::AppOptions options;
        options.headless = true;
        options.seed = 7;
        options.dataDir = data_.path();
        options.assetsDir = WG_ASSETS_DIR;
        session_ = std::make_unique<wg::app::GameSession>(options);
        ASSERT_TRUE(session_->Start());
        for (int i = 0; i < 1200 && !InLobby(); ++i) Frames(1);
        ASSERT_TRUE(InLobby());
        Frames(30);  // the pages' panels and the room's first offers have arrived
    }
    // The player puts the phone down: the game quits and saves.
    void Quit() { session_.reset(); }
    // The next morning's launch.
    void NextDay(int hour = 10) {
        eng::DateTime next = clock_->ToLocal(clock_->NowUnixSeconds() + 24 * 3600);
        next.hour = hour;
        next.minute = 0;
        next.second = 0;
        Launch(next);
    }

    // Bound to the session's dispatcher, so one per use.
    static eng::ui::UiAutomation Ui() { return eng::ui::UiAutomation(); }
    void Frames(int n) { session_->runtime().RunFrames(n); }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    bool Shown(std::string_view path) { return Ui().IsVisible(path); }
    std::string Text(std::string_view path) { return Ui().TextOf(path).value_or("<none>"); }

    // Waits (up to 10 s) until the element takes a tap as a finger's, taps it,
    // and lets the screens answer.
    bool Tap(std::string_view path) {
        for (int i = 0; i < 600; ++i) {
            if (Ui().Click(path)) {
                Frames(30);
                return true;
            }
            Frames(1);
        }
        std::string buttons;
        for (const std::string& shown : Ui().VisibleButtons()) buttons += "\n  " + shown;
        ADD_FAILURE() << "nothing to tap at " << path << "; the buttons shown:" << buttons;
        return false;
    }
    void WaitFor(std::string_view path) {
        for (int i = 0; i < 600 && !Shown(path); ++i) Frames(1);
        EXPECT_TRUE(Shown(path)) << path;
    }
    // The ad network answers from a thread of its own after a real delay:
    // frames go on, with real time passing between them, until `done` holds.
    template <class Done>
    bool FramesUntilAnswered(Done done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Sits through the rewarded video that a tap started, closes it and waits
    // for the network's word that it was watched.
    void WatchVideo() {
        ASSERT_TRUE(FramesUntilAnswered([this] { return Shown("Screen/Close"); })) << "no video started";
        for (int i = 0; i < 60 * 30 && Shown("Screen/EarlyCloseHint"); ++i) Frames(1);
        ASSERT_TRUE(Ui().Click("Screen/Close"));
        const auto answeredAt = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        FramesUntilAnswered([&] { return std::chrono::steady_clock::now() >= answeredAt; });
        Frames(30);
    }
    // Says no to whatever greets a launch or follows a battle (the notice, the
    // offers of a return), topmost first, until nothing more opens.
    std::vector<std::string> Decline() {
        static constexpr const char* kNo[] = {
            "Notice_Panel/Window/OkBtn",      "WakeUp_Show/Window/GoBtn",        "Limit_Panel/Window/GiveUpBtn",
            "AdHero_Panel/Window/CloseBtn",   "HeroFree_Panel/Window/GiveUpBtn", "RinsFree_Panel/Window/GiveUpBtn",
            "HideHero_Panel/Window/CloseBtn", "OneDay_Panel/Window/CloseBtn",    "Ding_Message/Window/CloseBtn"};
        std::vector<std::string> declined;
        for (int guard = 0; guard < 20; ++guard) {
            Frames(30);
            const std::vector<std::string> shown = Ui().VisibleButtons();
            std::string top;
            for (const std::string& button : shown)
                for (const char* no : kNo)
                    if (button == no) top = button;
            if (top.empty() || !Ui().Click(top)) break;
            declined.push_back(top.substr(0, top.find('/')));
        }
        Frames(30);
        return declined;
    }
    void TapAndWatch(std::string_view path) {
        Tap(path);
        WatchVideo();
    }

    // From the room into a battle of level 1 with this hero, by the enter
    // button, the level choice and the hero choice; the run played by the
    // autoplay rules for `playSeconds`; back through the result panel.
    void PlayBattle(const std::string& heroId, int playSeconds) {
        Tap(std::string(kRoom) + "EnterBtn");
        Tap("MapSelect_Panel/Window/List/Viewport/Content/Step1/NormalBtn");
        Tap("RoleSelect_Panel/Window/List/Viewport/Content/Role_" + heroId + "/EnterBtn");
        wg::app::Autoplay player(playSeconds);
        for (int i = 0; i < 60 * 60 * 20 && !player.Finished(); ++i) {
            player.Step();
            Frames(1);
        }
        ASSERT_TRUE(player.Finished()) << player.Summary();
        ASSERT_TRUE(player.resultShown().has_value());
        resultCoins_ = std::stoi(player.resultShown()->coins);
        resultFragments_ = std::stoi(player.resultShown()->fragments);
        for (int i = 0; i < 600 && !InLobby(); ++i) Frames(1);
        Frames(30);
    }

    static std::string Room(std::string_view path) { return kRoom + std::string(path); }
    static std::string Card(const std::string& heroId, std::string_view path) {
        return "SafeArea/TabView/Tabs/Role/Role_Panel/List/Viewport/Content/Role_" + heroId + "/" + std::string(path);
    }
    bool InLobby() {
        return session_->runtime().scenes().active().name() == wg::kLobbyScene &&
               Shown(std::string(kRoom) + "EnterBtn");
    }

    // A save file as the last quit left it.
    template <class T>
    T Saved(const std::string& name) {
        return test::ReadSave<T>(data_, name);
    }
    int Balance(CurrencyType type) {
        for (const wg::CurrencyCount& balance : Saved<wg::InventoryStore>("InventoryData").dataList)
            if (balance.type == type) return balance.count;
        return 0;
    }
    HeroState Hero(const std::string& id) {
        const auto heroes = Saved<wg::HeroDataStore>("HeroData");
        const auto* hero = ById(heroes.dataList, id);
        return hero != nullptr ? hero->state : HeroState::UnFind;
    }
    int PropLevel(const std::string& id) {
        const auto props = Saved<wg::PropDataStore>("PropData");
        const auto* prop = ById(props.dataList, id);
        return prop != nullptr ? prop->lv : 0;
    }
    TaskState Task(const std::string& id) {
        const auto tasks = Saved<wg::TaskDataStore>("TaskData");
        const auto* task = ById(tasks.taskDataList, id);
        return task != nullptr ? task->state : TaskState::UnComplete;
    }
    template <class List>
    static const typename List::value_type* ById(const List& list, const std::string& id) {
        for (const auto& record : list)
            if (record.id == id) return &record;
        return nullptr;
    }
    // The record would die with a store read on the spot.
    template <class List>
    static const typename List::value_type* ById(const List&& list, const std::string& id) = delete;

    testsupport::ScopedFakeWallClock clock_{0, 8 * 3600};
    eng::test::TempDirectory data_;
    std::unique_ptr<wg::app::GameSession> session_;
    int resultCoins_ = 0;
    int resultFragments_ = 0;
};

TEST_F(LobbyWeekTest, AWeekOfPlayThroughTheScreensLeavesTheBalancesAndStatesItShowed) {
    // Monday: a new account answers the greeting and takes its full idle reward.
    Launch({2026, 12, 21, 10, 0, 0});
    Tap("Consent_Panel/Window/AgreeBtn");
    Tap("Notice_Panel/Window/OkBtn");
    Tap(Room("SideBar/Right/Idle"));
    Tap("Idle_Panel/Window/ClaimBtn");
    // The first battle; back in the lobby the offers of a first return follow
    // one another, each claimed by its video.
    PlayBattle("1", 20);
    const int coinsMonday = 800 + 600 + resultCoins_;
    const int fragmentsMonday = 10 + 3 + resultFragments_;
    TapAndWatch("HeroFree_Panel/Window/ClaimBtn");
    Tap("WakeUp_Show/Window/GoBtn");
    EXPECT_EQ(Text("Limit_Panel/Window/Title"), "免费骰子");
    TapAndWatch(kLimitClaim);
    // The milestone hero points to the milestones; the chain goes on over them.
    Tap("AdHero_Panel/Window/GoBtn");
    EXPECT_EQ(Text(std::string(kLimitClaim) + "/Label"), "3倍");
    TapAndWatch(kLimitClaim);
    Tap("OneDay_Panel/Window/CloseBtn");
    // The ring's window started with its icon, so it waits on the side bar.
    Tap("SafeArea/BottomBar/Btn_Room");
    Tap(Room("SideBar/Left/RingFree"));
    TapAndWatch("RinsFree_Panel/Window/ClaimBtn");
    // Four videos today fill the daily task; its reward is taken without a fifth.
    Tap(Room("SideBar/Right/Activity"));
    Tap("OneDay_Panel/Window/Pages/Daily/List/Viewport/Content/Task_3/Btn");
    Tap("DoubleReward_Panel/Window/NormalBtn");
    Tap("OneDay_Panel/Window/CloseBtn");
    Quit();
    EXPECT_EQ(Balance(CurrencyType::Coin), coinsMonday + 1500);
    EXPECT_EQ(Balance(CurrencyType::Fragment), fragmentsMonday);
    EXPECT_EQ(Balance(CurrencyType::RandomCoupon), 5 + 15 + 1);
    EXPECT_EQ(Hero("5"), HeroState::Unlock) << "the free hero";
    EXPECT_EQ(PropLevel("3"), 1) << "the free ring";
    EXPECT_EQ(Task("3"), TaskState::Received);
    EXPECT_EQ(Saved<wg::CommonData>("CommonData").battleCount, 1);

    // Tuesday: a prop level at the price its button shows; a hero too dear
    // opens the free fragments and takes nothing; the daily task starts again.
    NextDay();
    // Each launch greets again and runs the offers of a return once more.
    EXPECT_EQ(Decline(), (Panels{"WakeUp_Show", "Limit_Panel", "AdHero_Panel", "Limit_Panel", "Notice_Panel"}));
    Tap("SafeArea/BottomBar/Btn_Prop");
    Tap("SafeArea/TabView/Tabs/Prop/Prop_Panel/List/Viewport/Content/Prop_1");
    const int propPrice = std::stoi(Text("SafeArea/TabView/Tabs/Prop/Prop_Panel/Info/UpgradeBtn/Price"));
    Tap("SafeArea/TabView/Tabs/Prop/Prop_Panel/Info/UpgradeBtn");
    Tap("SafeArea/BottomBar/Btn_Role");
    EXPECT_EQ(Text(Card("2", "UnlockBtn/PriceText")), "30");
    Tap(Card("2", "UnlockBtn"));
    EXPECT_EQ(Text("Limit_Panel/Window/CountText"), "每日次数(0/3)");
    TapAndWatch(kLimitClaim);
    for (int claim = 1; claim < 3; ++claim) {
        Tap("SafeArea/TopBar/Fragment/AddBtn");
        TapAndWatch(kLimitClaim);
    }
    Tap("SafeArea/TopBar/Fragment/AddBtn");
    EXPECT_EQ(Text(std::string(kLimitClaim) + "/Label"), "今日达上限");
    Tap("Limit_Panel/Window/GiveUpBtn");
    Quit();
    EXPECT_EQ(Balance(CurrencyType::Coin), coinsMonday + 1500 - propPrice);
    EXPECT_EQ(PropLevel("1"), 1);
    EXPECT_EQ(Balance(CurrencyType::Fragment), fragmentsMonday + 9);
    EXPECT_EQ(Hero("2"), HeroState::NeedUnlock);
    EXPECT_EQ(Task("3"), TaskState::Complete) << "three videos again today";
    const int fragmentsTuesday = fragmentsMonday + 9;

    // Wednesday: a code typed on the entry's key pad pays its fragments; they
    // unlock hero 2 at the price its card shows, who then plays a battle.
    NextDay();
    Decline();
    Tap("SafeArea/BottomBar/Btn_Room");  // the wake-up advert led to the heroes
    Tap(Room("TopLeft/SettingBtn"));
    Tap("Setting_Panel/Window/ExchangeBtn");
    for (const char key : std::string("SUIPIAN666")) Tap("ExchangeCode_Panel/Window/Keys/" + std::string(1, key));
    EXPECT_EQ(Text("ExchangeCode_Panel/Window/Input/Text"), "SUIPIAN666");
    Tap("ExchangeCode_Panel/Window/ExchangeBtn");
    Decline();
    Tap("Setting_Panel/Window/CloseBtn");
    Tap("SafeArea/BottomBar/Btn_Role");
    Tap(Card("2", "UnlockBtn"));
    Tap("SafeArea/BottomBar/Btn_Room");
    PlayBattle("2", 20);
    const int fragmentsWednesday = fragmentsTuesday + 20 - 30 + resultFragments_;
    const int coinsWednesday = coinsMonday + 1500 - propPrice + resultCoins_;
    EXPECT_EQ(Decline(), Panels{}) << "the second battle's wake-up advert waits out the cool-down of this morning's";
    Quit();
    EXPECT_EQ(Hero("2"), HeroState::Unlock);
    EXPECT_EQ(Balance(CurrencyType::Fragment), fragmentsWednesday);
    EXPECT_EQ(Balance(CurrencyType::Coin), coinsWednesday);
    EXPECT_EQ(Saved<wg::ExchangeCodeDataStore>("ExchangeCodeData").usedCodeList,
              std::vector<std::string>{"SUIPIAN666"});
    EXPECT_EQ(Saved<wg::HeroDataStore>("HeroData").lastBattleHeroId, "2");

    // Thursday: waking hero 2 wants more fragments than are left, so the wake-up
    // offers its free fragments for a video; then the wake-up takes its price.
    NextDay();
    Decline();
    Tap("SafeArea/BottomBar/Btn_Role");
    Tap(Card("2", "WakeUpBtn"));
    Tap("RoleAttribute_Panel/Window/AttributePage/WakeUpBtn");
    TapAndWatch("WakeUP_Panel/Window/WatchBtn");
    Tap("RoleAttribute_Panel/Window/AttributePage/WakeUpBtn");
    Tap("RoleAttribute_Panel/Window/CloseBtn");
    Quit();
    EXPECT_EQ(Hero("2"), HeroState::WakeUp);
    EXPECT_EQ(Balance(CurrencyType::Fragment), fragmentsWednesday + 25 - 25);
    EXPECT_EQ(Saved<wg::CommonData>("CommonData").wakeUpFragmentTipCount, 1);
}

}  // namespace
