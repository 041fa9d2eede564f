// A player's first week, played through the screens only: every step is a tap
// on a named element (the code entry typed on its key pad, each rewarded video
// sat through and closed), one launch of the game a day on a fake wall clock.
// Each day quits the game, so what is checked is what the save files hold.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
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
#include "platform/ads/AdsManager.h"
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

constexpr char kPropList[] = "SafeArea/TabView/Tabs/Prop/Prop_Panel/List";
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
        options.seed = 7;  // Friday's long run reaches its milestone with this seed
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
    // Swipes the list up, as a thumb would, until its row takes a tap, then taps it.
    bool TapRow(const std::string& list, const std::string& row) {
        for (int swipe = 0; swipe < 10; ++swipe) {
            if (Ui().Click(list + "/Viewport/Content/" + row)) {
                Frames(30);
                return true;
            }
            Ui().Drag(list + "/Viewport", {0.0f, 200.0f}, 8);
            Frames(30);
        }
        return Tap(list + "/Viewport/Content/" + row);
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
        // Waited for by its word, not by a guess at the delay: a loaded
        // machine can hold the network's thread back for longer than a second.
        bool rewarded = false;
        const eng::Subscription watched = wg::AdsManager::OnRewardVideoWatched().Subscribe([&] { rewarded = true; });
        ASSERT_TRUE(Ui().Click("Screen/Close"));
        ASSERT_TRUE(FramesUntilAnswered([&] { return rewarded; })) << "the watched video was never rewarded";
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
        EnterBattle(heroId);
        wg::app::Autoplay player(playSeconds);
        for (int i = 0; i < 60 * 60 * 20 && !player.Finished(); ++i) {
            player.Step();
            Frames(1);
        }
        ASSERT_TRUE(player.Finished()) << player.Summary();
        ASSERT_TRUE(player.resultShown().has_value());
        resultCoins_ = std::stoi(player.resultShown()->coins);
        resultFragments_ = std::stoi(player.resultShown()->fragments);
        const std::string& time = player.resultShown()->time;  // m:ss
        resultSeconds_ = std::stoi(time.substr(0, time.find(':'))) * 60 + std::stoi(time.substr(time.find(':') + 1));
        for (int i = 0; i < 600 && !InLobby(); ++i) Frames(1);
        Frames(30);
    }

    static std::string Room(std::string_view path) { return kRoom + std::string(path); }
    static std::string Prop(std::string_view path) {
        return "SafeArea/TabView/Tabs/Prop/Prop_Panel/" + std::string(path);
    }
    static std::string Card(const std::string& heroId, std::string_view path) {
        return "SafeArea/TabView/Tabs/Role/Role_Panel/List/Viewport/Content/Role_" + heroId + "/" + std::string(path);
    }
    // The same way in, then straight out: the pause sheet's return ends the
    // run as a death, and the result pays what it took.
    void EndBattleAtOnce(const std::string& heroId) {
        EnterBattle(heroId);
        // The start offer and the boss tip come first, declined as they show.
        bool paused = false;
        for (int i = 0; i < 600 && !paused; ++i) {
            for (const char* no : {"LoopAD_Panel/Window/CloseBtn", "BoosTip_Panel/Window/CloseBtn"})
                if (Shown(no)) Ui().Click(no);
            paused = Ui().Click("SafeArea/TopRight/Buttons/PauseBtn");
            Frames(1);
        }
        ASSERT_TRUE(paused) << "the pause button never took a tap";
        Frames(30);
        Tap("Attribute_Panel/Window/ReturnBtn");
        Tap("GameOver_Panel/Window/ConfirmBtn");
        Seconds(3);  // the result's cross-fade
        if (Shown("ShareBouncePlus_Panel/Window/GiveUpBtn")) Tap("ShareBouncePlus_Panel/Window/GiveUpBtn");
        resultCoins_ = std::stoi(Text("Result_Panel/Window/CoinCountText"));
        resultFragments_ = std::stoi(Text("Result_Panel/Window/FragmentCountText"));
        Tap("Result_Panel/Window/ReturnBtn");
        for (int i = 0; i < 600 && !InLobby(); ++i) Frames(1);
        Frames(30);
    }
    void EnterBattle(const std::string& heroId) {
        Tap(Room("EnterBtn"));
        Tap("MapSelect_Panel/Window/List/Viewport/Content/Step1/NormalBtn");
        Tap("RoleSelect_Panel/Window/List/Viewport/Content/Role_" + heroId + "/EnterBtn");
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
        const auto hero = ById(Saved<wg::HeroDataStore>("HeroData").dataList, id);
        return hero ? hero->state : HeroState::UnFind;
    }
    int PropLevel(const std::string& id) {
        const auto prop = ById(Saved<wg::PropDataStore>("PropData").dataList, id);
        return prop ? prop->lv : 0;
    }
    TaskState Task(const std::string& id) {
        const auto task = ById(Saved<wg::TaskDataStore>("TaskData").taskDataList, id);
        return task ? task->state : TaskState::UnComplete;
    }
    // A copy: the saved record it is read from is a temporary.
    template <class List>
    static std::optional<typename List::value_type> ById(const List& list, const std::string& id) {
        for (const auto& record : list)
            if (record.id == id) return record;
        return std::nullopt;
    }

    testsupport::ScopedFakeWallClock clock_{0, 8 * 3600};
    eng::test::TempDirectory data_;
    std::unique_ptr<wg::app::GameSession> session_;
    int resultCoins_ = 0;
    int resultFragments_ = 0;
    int resultSeconds_ = 0;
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
    TapRow(kPropList, "Prop_1");
    const int propPrice = std::stoi(Text(Prop("Info/UpgradeBtn/Price")));
    Tap(Prop("Info/UpgradeBtn"));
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

    // Friday: the feather's revive, at the price its button shows, carries a
    // run of the woken hero past the first survival milestone, which pays on
    // the activity panel; the third battle finds the hidden hero, shared at once.
    NextDay();
    Decline();
    Tap("SafeArea/BottomBar/Btn_Prop");
    TapRow(kPropList, "Prop_9");
    const int featherPrice = std::stoi(Text(Prop("Info/UpgradeBtn/Price")));
    Tap(Prop("Info/UpgradeBtn"));
    Tap("SafeArea/BottomBar/Btn_Room");
    PlayBattle("2", 400);
    ASSERT_GE(resultSeconds_, 300) << "the run that should reach the milestone";
    const int coinsFriday = coinsWednesday - featherPrice + resultCoins_ + 200;
    const int fragmentsFriday = fragmentsWednesday + resultFragments_;
    Tap("HideHero_Panel/Window/ShareBtn");
    Tap("SafeArea/BottomBar/Btn_Room");  // the shared hero is shown on the heroes page
    Tap(Room("SideBar/Right/Activity"));
    Tap("OneDay_Panel/Window/Tabs/Tab2");
    EXPECT_EQ(Text("OneDay_Panel/Window/Pages/Cumulative/SurviveBar/Items/Task_27/Reward"), "获得金币x200");
    Tap("OneDay_Panel/Window/Pages/Cumulative/SurviveBar/Items/Task_27/Btn");
    Tap("OneDay_Panel/Window/CloseBtn");
    Quit();
    EXPECT_EQ(PropLevel("9"), 1);
    EXPECT_EQ(Task("27"), TaskState::Received);
    EXPECT_EQ(Hero("4"), HeroState::Unlock) << "the hidden hero";
    EXPECT_EQ(Balance(CurrencyType::Coin), coinsFriday);
    EXPECT_EQ(Balance(CurrencyType::Fragment), fragmentsFriday);
    EXPECT_EQ(Saved<wg::CommonData>("CommonData").battleCount, 3);

    // Saturday: the ring's second level spends most coins, and the next
    // prop's levels the rest, so one level is short of coins: its button
    // opens the free coins and takes nothing. A battle ended at once from the
    // pause sheet still pays through its result.
    NextDay();
    EXPECT_EQ(Decline(), (Panels{"WakeUp_Show", "AdHero_Panel", "Notice_Panel"}));
    Tap("SafeArea/BottomBar/Btn_Prop");
    TapRow(kPropList, "Prop_3");
    const int ringPrice = std::stoi(Text(Prop("Info/UpgradeBtn/Price")));
    Tap(Prop("Info/UpgradeBtn"));
    TapRow(kPropList, "Prop_1");
    // How many more levels the rest still buys depends on what the week's
    // battles paid; the first level it cannot pay is the one tried.
    int levelsSpent = 0, levelsBought = 0;
    for (int price = 0;
         (price = std::stoi(Text(Prop("Info/UpgradeBtn/Price")))) <= std::stoi(Text("SafeArea/TopBar/Coin/Text"));) {
        ASSERT_LT(levelsBought, 5) << "the prop's price does not rise with its level";
        Tap(Prop("Info/UpgradeBtn"));
        levelsSpent += price;
        ++levelsBought;
    }
    Tap(Prop("Info/UpgradeBtn"));
    EXPECT_EQ(Text("Limit_Panel/Window/Title"), "免费金币x500");
    TapAndWatch(kLimitClaim);
    Tap("SafeArea/BottomBar/Btn_Room");
    EndBattleAtOnce("4");
    const int coinsSaturday = coinsFriday - ringPrice - levelsSpent + 500 + resultCoins_;
    EXPECT_EQ(Decline(), Panels{}) << "a dice slot declined or left to run out is not offered again";
    Quit();
    EXPECT_EQ(Balance(CurrencyType::Coin), coinsSaturday);
    EXPECT_EQ(PropLevel("3"), 2);
    EXPECT_EQ(PropLevel("1"), 1 + levelsBought) << "the level short of coins";
    EXPECT_EQ(Balance(CurrencyType::RandomCoupon), 5 + 15 + 1);
    EXPECT_EQ(Saved<wg::CommonData>("CommonData").battleCount, 4);
    EXPECT_EQ(Saved<wg::HeroDataStore>("HeroData").lastBattleHeroId, "4");

    // Sunday: six days of idling fill the idle reward, doubled by a video; two
    // more videos fill the daily task, whose reward a fourth video doubles;
    // coins buy a die and fragments appraise a wake-up slot.
    NextDay();
    Decline();
    Tap("SafeArea/BottomBar/Btn_Room");
    EXPECT_EQ(Text(Room("SideBar/Right/Idle/Progress")), "100%");
    Tap(Room("SideBar/Right/Idle"));
    TapAndWatch("Idle_Panel/Window/AdClaimBtn");
    for (const char* today : {"每日次数(0/3)", "每日次数(1/3)"}) {
        Tap("SafeArea/TopBar/Coin/AddBtn");
        EXPECT_EQ(Text("Limit_Panel/Window/CountText"), today);
        TapAndWatch(kLimitClaim);
    }
    Tap(Room("SideBar/Right/Activity"));
    Tap("OneDay_Panel/Window/Pages/Daily/List/Viewport/Content/Task_3/Btn");
    TapAndWatch("DoubleReward_Panel/Window/WatchAdBtn");
    Tap("OneDay_Panel/Window/CloseBtn");
    // A die bought with coins at the price its exchange button names.
    Tap("SafeArea/TopBar/Dice/AddBtn");
    EXPECT_EQ(Text("Change_Panel/Window/LeftBtn/Label"), "500金币兑换");
    Tap("Change_Panel/Window/LeftBtn");
    Tap("Change_Panel/Window/CloseBtn");
    // The woken hero's first wake-up slot, appraised at the price its button shows.
    Tap("SafeArea/BottomBar/Btn_Role");
    Tap(Card("2", "WakeUpBtn"));
    const std::string appraisePrice = Text("RoleAttribute_Panel/Window/WakeUpPage/AppraiseBtn/PriceText");
    EXPECT_EQ(appraisePrice, "x10");
    Tap("RoleAttribute_Panel/Window/WakeUpPage/AppraiseBtn");
    Tap("RoleAttribute_Panel/Window/CloseBtn");
    Quit();
    EXPECT_EQ(Balance(CurrencyType::Coin), coinsSaturday + 2 * 600 + 2 * 500 - 500);
    EXPECT_EQ(Balance(CurrencyType::Fragment), fragmentsFriday + 2 * 3 - std::stoi(appraisePrice.substr(1)));
    const auto woken = ById(Saved<wg::HeroDataStore>("HeroData").dataList, "2");
    ASSERT_TRUE(woken.has_value());
    EXPECT_EQ(woken->wakeUpAttributeList.size(), 1u);
    EXPECT_EQ(Balance(CurrencyType::RandomCoupon), 5 + 15 + 1 + 2 + 1);
    EXPECT_EQ(Task("3"), TaskState::Received);
}

}  // namespace
