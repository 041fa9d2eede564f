#pragma once
// A battle as the game plays it, on the shipped content: the game entry with
// its managers and every config record, then the battle scene's template
// built and the run started as the loading flow does. No panel manager is
// installed unless a test installs one, so every panel the run asks for is
// skipped and the flow goes on as if it had closed without a choice.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/GameComponents.h"
#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiAutomation.h"
#include "entity/Player.h"
#include "support/GameTest.h"
#include "ui/TemplateUtils.h"
#include "ui/UIManager.h"
#include "ui/battle/UIBossTip.h"
#include "ui/battle/UISuperWeaponTest.h"
#include "world/BattleScene.h"

namespace test {

class BattleWorldTest : public GameTest {
protected:
    void SetUp() override {
        wg::RegisterGameComponents(runtime().components());
        StartGameWithShippedConfig();
    }

    wg::BattleManager& battle() { return *wg::BattleManager::Instance(); }
    wg::BattleScene& world() { return *wg::BattleScene::Instance(); }
    wg::Player& hero() { return *world().player(); }

    // Builds the scene and starts a fresh run; on return the run is in play
    // (the skipped start panels let it start at once).
    wg::BattleScene& EnterBattle(const std::string& levelId = "1", const std::string& heroId = "1",
                                 std::uint64_t runSeed = 7) {
        battle().SetIsResumeBattle(false);
        battle().SetBattleLevelId(levelId);
        battle().SetBattleHeroId(heroId);
        battle().SetNextRunSeed(runSeed);
        return BuildAndPrestart();
    }

    // The same with the resume record, as accepting the resume prompt does.
    wg::BattleScene& ResumeBattle() {
        battle().SetIsResumeBattle(true);
        return BuildAndPrestart();
    }

    // Quits (the managers flush their saves) and launches again on the same
    // save files with every config record loaded: a run left behind can resume.
    void RestartWithShippedConfig() {
        RestartGame();
        wg::RegisterGameComponents(runtime().components());
        LoadShippedConfig();
    }

    // A new account's super weapon trial, then the level's opening boss tip,
    // hold the start until tapped away, as a player does; without panels (or
    // once in play) there is none to tap.
    void TapAwayTheStartPanels() {
        for (int i = 0; i < 60 && !battle().IsInPlay(); ++i) {
            TapIfOpen(wg::kSuperWeaponTestPanel, wg::kSuperWeaponTestCloseButton);
            TapIfOpen(wg::kBossTipPanel, wg::kBossTipCloseButton);
            Frames(1);
        }
    }
    // Closes the trial and leaves what follows it open.
    void TapAwayTheTrial() {
        for (int i = 0; i < 30 && !TapIfOpen(wg::kSuperWeaponTestPanel, wg::kSuperWeaponTestCloseButton); ++i)
            Frames(1);
        Frames(1);
    }
    bool TapIfOpen(std::string_view panel, std::string_view button) {
        return wg::UIManager::IsInstance() && wg::UIManager::Instance()->HasUI(panel) &&
               eng::ui::UiAutomation().Click(button);
    }

    // Battle seconds at the fixed step.
    void PlaySeconds(float seconds) { Frames(static_cast<int>(seconds / runtime().options().fixedDeltaTime + 0.5f)); }

private:
    wg::BattleScene& BuildAndPrestart() {
        eng::GameObject* root = wg::InstantiateNow("Scenes/BattleScene", nullptr);
        EXPECT_NE(root, nullptr);
        wg::BattleScene* built = wg::BattleScene::Instance();
        EXPECT_NE(built, nullptr);
        built->PrestartBattle();
        for (int i = 0; i < 10 && !battle().IsInPlay(); ++i) Frames(1);
        return *built;
    }
};

}  // namespace test
