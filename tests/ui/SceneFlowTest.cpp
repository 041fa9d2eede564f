/*
 * Walks the shipped scenes from the launch screen to the lobby, into a battle and back, mostly by
 * clicking the buttons a player would. The constructor registers component types and scene
 * builders before it loads the launch scene. The callback given to the builders starts the game
 * and creates the scene loader, so nothing may use the loader until that has run. EnterLobby gets
 * a test past this point, and ChooseFirstLevel expects the lobby it leaves behind.
 */
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "entity/Player.h"
#include "world/BattleScene.h"

#include "app/GameComponents.h"
#include "audio/AudioManager.h"
#include "audio/LobbyAudioConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiAutomation.h"
#include "meta/HeroPanelData.h"
#include "support/GameTest.h"
#include "ui/LoadSceneManager.h"
#include "ui/SceneBuilders.h"
#include "ui/SceneNames.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/battle/UIBossTip.h"

namespace {

// The shipped scenes, entered the way a player does from the launch screen.
class SceneFlowTest : public test::GameTest {
protected:
    SceneFlowTest() {
        wg::RegisterGameComponents(runtime().components());
        wg::UIManager::CreateIns();
        wg::RegisterSceneBuilders(runtime().scenes(), [this] {
            // Counted so that tests can show the game is set up once, whatever is pressed or
            // revisited.
            ++gameEntriesCreated_;
            StartGame();
            wg::LoadSceneManager::CreateIns();
        });
        runtime().scenes().LoadScene(std::string(wg::kLaunchScene));
        Frames(1);
    }

    std::string SceneName() { return runtime().scenes().active().name(); }
    bool LoadingShown() {
        wg::UILoading* loading = wg::LoadSceneManager::Instance()->loading();
        // A loader without a loading screen counts as not showing one.
        return loading != nullptr && loading->gameObject().activeInHierarchy();
    }
    // Runs frames until `scene` is active and the loading screen is gone.
    int FramesUntilIn(std::string_view scene, int maxFrames = 1200) {
        int frames = 0;
        // The scene is compared first on purpose: LoadingShown uses the loader, which may not
        // exist yet while the launch scene is active. The limit of 1200 frames, 20 seconds, ends a
        // load that hangs.
        while (frames < maxFrames && (SceneName() != scene || LoadingShown())) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(SceneName(), scene);
        return frames;
    }
    void EnterLobby() {
        ASSERT_TRUE(ui_.Click("StartBtn"));
        FramesUntilIn(wg::kLobbyScene);
        // Closed by name instead of by tapping, so that neither panel lies over the buttons used
        // next; the frames after it let them finish closing.
        for (const char* greeting : {"Consent_Panel", "Notice_Panel"}) wg::UIManager::Instance()->CloseUI(greeting);
        Frames(15);
    }
    // Through the room's enter button and the level choice, as a player does.
    void ChooseFirstLevel() {
        ASSERT_TRUE(ui_.Click("SafeArea/TabView/Tabs/Room/Room_Panel/EnterBtn"));
        Frames(30);  // the button's animation, then the level choice opens
        ASSERT_TRUE(ui_.Click("MapSelect_Panel/Window/List/Viewport/Content/Step1/NormalBtn"));
        // Then the hero choice, entered with the first hero once it has opened.
        bool entered = false;
        for (int i = 0; i < 120 && !entered; ++i) {
            Frames(1);
            // The manager can know the panel before its list is ready, so the click is repeated
            // each frame until it lands. The first success ends the loop, which keeps the hero
            // from being entered twice.
            entered = wg::UIManager::Instance()->HasUI(wg::kRoleSelectPanel) &&
                      ui_.Click("RoleSelect_Panel/Window/List/Viewport/Content/Role_1/EnterBtn");
        }
        ASSERT_TRUE(entered);
    }
    std::vector<std::string> Tips() {
        std::vector<std::string> tips;
        // Empty once a load has finished, in list order while one is running.
        for (const auto& e : wg::LoadSceneManager::Instance()->curLoadProgressList()) tips.push_back(e->tip);
        return tips;
    }

    eng::ui::UiAutomation ui_;
    int gameEntriesCreated_ = 0;
};

// One way takes 30 frames, so the scale is at 1.8 after 30, back at 1.6 after 60 and at 1.8 again
// after 90. The tolerance covers the frame the constructor has already run.
TEST_F(SceneFlowTest, StartButtonPulsesBetweenItsTwoScales) {
    eng::GameObject* button = ui_.Find("StartBtn");
    ASSERT_NE(button, nullptr);
    Frames(30);
    EXPECT_NEAR(button->transform().localScale().x, 1.8f, 0.02f);
    Frames(30);
    EXPECT_NEAR(button->transform().localScale().x, 1.6f, 0.02f);
    Frames(30);
    EXPECT_NEAR(button->transform().localScale().x, 1.8f, 0.02f);
}

TEST_F(SceneFlowTest, PressingStartEntersTheLobbyWithEveryConfigLoadedAndTheLobbyMusic) {
    ASSERT_TRUE(ui_.Click("StartBtn"));
    // The click still lands, but it must not set the game up a second time; the count of one below
    // checks that.
    ASSERT_TRUE(ui_.Click("StartBtn"));  // a second press while starting
    FramesUntilIn(wg::kLobbyScene);
    EXPECT_EQ(gameEntriesCreated_, 1);
    ASSERT_TRUE(wg::ConfigManager::IsInstance());
    EXPECT_TRUE(wg::ConfigManager::Instance()->AllConfigLoaded());
    const auto* audio = wg::ConfigManager::Instance()->Single<wg::LobbyAudioConfig>();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(wg::AudioManager::Instance()->IsInPlayMusic());
    EXPECT_EQ(wg::AudioManager::Instance()->GetCurMusicPath(), audio->lobbyBgm.audioPath);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(SceneFlowTest, LoadingListsLoadTheConfigsOnlyOnTheFirstLobbyEntry) {
    EnterLobby();
    auto& loader = *wg::LoadSceneManager::Instance();
    loader.EnterBattleScene();
    // Read before any frame runs, while the list is still complete. The configs were loaded on the
    // way into the lobby, so neither this list nor the next has a step for them.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"进度条加载", "场景加载中", "开始游戏"}));
    FramesUntilIn(wg::kBattleScene);
    loader.EnterLobbyScene();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"进度条加载", "场景加载中", "UI加载中"}));
}

TEST_F(SceneFlowTest, AFastSceneLoadStillShowsTheLoadingScreenForASecond) {
    EnterLobby();
    ChooseFirstLevel();
    const int frames = FramesUntilIn(wg::kBattleScene);
    // The count starts after the hero is chosen. At 60 frames a second the lower bound is the full
    // second, and the upper one allows two frames for the change of scene.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 62);
}

TEST_F(SceneFlowTest, LoadingScreenShowsTheAverageOfItsEntries) {
    EnterLobby();
    auto& loader = *wg::LoadSceneManager::Instance();
    // Ends at once without touching its entry, so only the values set below count.
    auto idle = [](wg::LoadProgress&) -> eng::Coroutine { co_return; };
    std::vector<wg::LoadProgress*> entries;
    // Keeps pointers to earlier entries while more are created, so the loader must not move them.
    for (int i = 0; i < 4; ++i) entries.push_back(&loader.CreateLoadProgress("step", idle));
    entries[0]->SetProgress(1.0f);
    entries[1]->SetProgress(0.5f);
    // (1 + 0.5 + 0 + 0) / 4 = 0.375. The text shows 37%, so the percentage is cut off, not
    // rounded.
    EXPECT_FLOAT_EQ(loader.loading()->curProgress(), 0.375f);
    EXPECT_EQ(eng::ui::UiAutomation(&loader.loading()->gameObject()).TextOf("ProgressText"), "37%");
}

// Until the result screens exist, a run that ends pays out and goes back to the lobby.
TEST_F(SceneFlowTest, TheEnterButtonStartsARunAndItsEndReturnsToTheLobbyThroughGameOverAndResult) {
    EnterLobby();
    ChooseFirstLevel();
    FramesUntilIn(wg::kBattleScene);
    // A new player's super weapon trial, then the level's boss tip, wait for the player.
    for (int i = 0; i < 300 && !ui_.Click("SuperWeaponTest_Panel/Window/CloseBtn"); ++i) Frames(1);
    for (int i = 0; i < 300 && !ui_.Click(wg::kBossTipCloseButton); ++i) Frames(1);
    for (int i = 0; i < 300 && !wg::BattleManager::Instance()->IsInPlay(); ++i) Frames(1);
    ASSERT_TRUE(wg::BattleManager::Instance()->IsInPlay()) << "closing the boss tip starts the run";
    // Ends the run at once, without playing the level.
    wg::BattleScene::Instance()->player()->KillSelf();
    Frames(120);  // the death check, then the game-over panel
    ASSERT_TRUE(ui_.Click("GameOver_Panel/Window/ConfirmBtn"));
    Frames(60);
    // The day's first result offers the share bonus over itself.
    ASSERT_TRUE(ui_.Click("ShareBouncePlus_Panel/Window/GiveUpBtn"));
    Frames(30);
    ASSERT_TRUE(ui_.Click("Result_Panel/Window/ReturnBtn"));
    FramesUntilIn(wg::kLobbyScene);
    // The finished run's status is still there in the lobby, and coming back has not set the game
    // up again.
    EXPECT_EQ(wg::BattleManager::Instance()->BattleStatus(), wg::BattleStatus::GameOver);
    EXPECT_EQ(gameEntriesCreated_, 1);
}

}  // namespace
