#pragma once
// Moves between the lobby and the battle behind the loading screen. Each
// transition is a list of loading steps run one after another; the screen
// shows their averaged progress and hides once every entry is complete.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/coro/Coroutine.h"
#include "framework/MonoSingleton.h"
#include "framework/SceneFlow.h"
#include "ui/LoadProgress.h"

namespace wg {

class UILoading;

class LoadSceneManager : public MonoSingleton<LoadSceneManager>, public ISceneFlow {
public:
    static constexpr std::string_view kTypeName = "LoadSceneManager";
    static constexpr std::string_view kLoadingTemplate = "UI/Loading";
    static constexpr int kLoadingSortingOrder = 200;  // over the panels
    static constexpr int kSceneLoadFrames = 6;        // frames an asynchronous scene load takes

    // Creates the persistent node with its loading screen, unless the manager exists.
    static LoadSceneManager& CreateIns();

    // The first entry also loads every config record.
    void FirstEnterLobbyScene();
    void EnterLobbyScene() override;
    void EnterBattleScene();

    // An entry of the current list whose changes reach the loading screen.
    LoadProgress& CreateLoadProgress(std::string tip, LoadProgress::Step step);

    const std::vector<std::unique_ptr<LoadProgress>>& curLoadProgressList() const { return curLoadProgressList_; }
    UILoading* loading() const { return loadingGo_.Get(); }

protected:
    void OnAwake() override;
    void OnDestroyIns() override;

private:
    void InitEnterLobbyConfig(bool withConfig);
    void InitEnterBattleConfig();
    // Empties the list, stopping the steps of the one before.
    void ResetList();
    void StartProgressConfig();
    eng::Coroutine RunList();
    void OnProgressChange();
    void OnLoadComplete();

    eng::Coroutine LoadTime(LoadProgress& entry);
    eng::Coroutine LoadConfig(LoadProgress& entry);
    eng::Coroutine EnterLevel(LoadProgress& entry, std::string scene);
    eng::Coroutine LoadFirstLobbyUI(LoadProgress& entry);
    eng::Coroutine PrestartBattle(LoadProgress& entry);

    std::vector<std::unique_ptr<LoadProgress>> curLoadProgressList_;
    eng::Handle<UILoading> loadingGo_;
    ISceneFlow* previousFlow_ = nullptr;
};

}  // namespace wg
