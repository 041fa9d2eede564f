#pragma once
// The shipped lobby, entered from the launch screen as a player does, with
// the game's managers and the shipped config.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/GameComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiAutomation.h"
#include "support/GameTest.h"
#include "ui/LoadSceneManager.h"
#include "ui/SceneBuilders.h"
#include "ui/SceneNames.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/lobby/LobbyTabItem.h"
#include "ui/lobby/LobbyTabManager.h"

namespace test {

class LobbyTest : public GameTest {
protected:
    LobbyTest() {
        wg::RegisterGameComponents(runtime().components());
        wg::UIManager::CreateIns();
        wg::RegisterSceneBuilders(runtime().scenes(), [this] {
            StartGame();
            wg::LoadSceneManager::CreateIns();
        });
    }

    // From the launch screen into the lobby, loading screen gone; the panels
    // that greet a first visit (the consent question, the notice) closed
    // unless kept.
    void EnterLobby(bool keepArrivalPanels = false) {
        runtime().scenes().LoadScene(std::string(wg::kLaunchScene));
        Frames(1);
        ASSERT_TRUE(ui_.Click("StartBtn"));
        FramesUntilLobby();
        if (!keepArrivalPanels) CloseArrivalPanels();
    }
    void CloseArrivalPanels() {
        for (const char* name : {"Consent_Panel", "Notice_Panel"}) wg::UIManager::Instance()->CloseUI(name);
        Frames(15);  // their close animations
    }
    void FramesUntilLobby(int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && (SceneName() != wg::kLobbyScene || LoadingShown()); ++i) Frames(1);
        ASSERT_EQ(SceneName(), wg::kLobbyScene);
        Frames(2);  // the pages' panels have arrived
    }
    std::string SceneName() { return runtime().scenes().active().name(); }
    bool LoadingShown() {
        wg::UILoading* loading = wg::LoadSceneManager::Instance()->loading();
        return loading != nullptr && loading->gameObject().activeInHierarchy();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    wg::LobbyTabManager& tabs() { return *wg::LobbyTabManager::Instance(); }
    bool PageActive(wg::LobbyTabEnum tab) {
        wg::LobbyTabItem* page = tabs().TabItem(tab);
        return page != nullptr && page->gameObject().activeSelf();
    }
    std::string ActivePages() {
        static constexpr const char* kNames[] = {"Prop", "Card", "Room", "Task", "Role"};
        std::string joined;
        for (int tab = 0; tab < 5; ++tab)
            if (PageActive(static_cast<wg::LobbyTabEnum>(tab)))
                joined += (joined.empty() ? "" : " ") + std::string(kNames[tab]);
        return joined;
    }
    bool PanelOpen(std::string_view name) { return wg::UIManager::Instance()->GetUI(name) != nullptr; }

    eng::ui::UiAutomation ui_;
};

}  // namespace test
