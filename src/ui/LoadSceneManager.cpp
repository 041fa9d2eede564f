/*
 * Runs each transition as a list of LoadProgress entries, one coroutine after another, behind the
 * loading screen. A step ending and its entry completing are separate events: RunList waits only
 * for the coroutine, while the screen hides once all entries are complete. That lets a step hand
 * its entry to another object and return at once. Entry callbacks lead back here to refresh the
 * average or finish the transition, and starting a new transition discards the running one.
 */
#include "ui/LoadSceneManager.h"

#include <algorithm>
#include <numeric>

#include "config/ConfigManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "ui/LobbyScene.h"
#include "ui/SceneNames.h"
#include "ui/TemplateUtils.h"
#include "ui/UILoading.h"
#include "world/BattleScene.h"

namespace wg {

LoadSceneManager& LoadSceneManager::CreateIns() {
    if (LoadSceneManager* existing = Instance()) return *existing;
    eng::GameObject& node = eng::Runtime::Get().scenes().persistent().CreateObject(std::string(kTypeName));
    return node.AddComponent<LoadSceneManager>();
}

void LoadSceneManager::OnAwake() {
    // Remembers the flow installed before this one, so OnDestroyIns can put it back.
    previousFlow_ = ISceneFlow::Install(this);
    eng::GameObject* screen = InstantiateNow(kLoadingTemplate, &gameObject());
    UILoading* loading = screen != nullptr ? screen->GetComponent<UILoading>() : nullptr;
    // On this path loadingGo_ stays empty, which is why its users test the handle first.
    if (loading == nullptr) {
        eng::Log::Error("加载界面缺少UILoading: {}", kLoadingTemplate);
        return;
    }
    if (auto* canvas = screen->GetComponent<eng::ui::Canvas>()) canvas->SetSortingOrder(kLoadingSortingOrder);
    loadingGo_ = eng::Handle<UILoading>(loading);
    loading->Hide();
}

void LoadSceneManager::OnDestroyIns() {
    // Restores the earlier flow only while this one is still installed; a flow installed later is
    // left in place.
    if (ISceneFlow::Current() == this) ISceneFlow::Install(previousFlow_);
}

void LoadSceneManager::FirstEnterLobbyScene() {
    InitEnterLobbyConfig(true);
    StartProgressConfig();
}

void LoadSceneManager::EnterLobbyScene() {
    InitEnterLobbyConfig(false);
    StartProgressConfig();
}

void LoadSceneManager::EnterBattleScene() {
    InitEnterBattleConfig();
    StartProgressConfig();
}

LoadProgress& LoadSceneManager::CreateLoadProgress(std::string tip, LoadProgress::Step step) {
    // The list holds pointers, so the returned reference survives later additions, but not the
    // clearing of the list.
    auto& entry = *curLoadProgressList_.emplace_back(std::make_unique<LoadProgress>(std::move(tip), std::move(step)));
    entry.OnProgressChange = [this] { OnProgressChange(); };
    entry.OnComplete = [this] { OnLoadComplete(); };
    return entry;
}

void LoadSceneManager::ResetList() {
    // Must come before the clear: suspended steps hold references to the entries about to be
    // destroyed.
    StopAllCoroutines();
    curLoadProgressList_.clear();
}

void LoadSceneManager::InitEnterLobbyConfig(bool withConfig) {
    ResetList();
    // The order matters: the UI step looks up LobbyScene, which exists only after the scene step
    // has loaded it.
    CreateLoadProgress("进度条加载", [this](LoadProgress& e) { return LoadTime(e); });
    if (withConfig) CreateLoadProgress("配置加载中", [this](LoadProgress& e) { return LoadConfig(e); });
    CreateLoadProgress("场景加载中", [this](LoadProgress& e) { return EnterLevel(e, std::string(kLobbyScene)); });
    CreateLoadProgress("UI加载中", [this](LoadProgress& e) { return LoadFirstLobbyUI(e); });
}

void LoadSceneManager::InitEnterBattleConfig() {
    ResetList();
    CreateLoadProgress("进度条加载", [this](LoadProgress& e) { return LoadTime(e); });
    CreateLoadProgress("场景加载中", [this](LoadProgress& e) { return EnterLevel(e, std::string(kBattleScene)); });
    CreateLoadProgress("开始游戏", [this](LoadProgress& e) { return PrestartBattle(e); });
}

void LoadSceneManager::StartProgressConfig() {
    if (UILoading* loading = loadingGo_.Get()) loading->Show();
    StartCoroutine(RunList());
}

eng::Coroutine LoadSceneManager::RunList() {
    // Indexed, with the size read anew each turn, because completing the last entry clears the
    // list while this loop is suspended; the loop then simply ends.
    for (std::size_t i = 0; i < curLoadProgressList_.size(); ++i) {
        const eng::CoroutineId step = StartCoroutine(curLoadProgressList_[i]->StartStep());
        auto finished = [this, step] { return !IsCoroutineRunning(step); };
        // A step that ended without suspending costs no extra frame.
        if (!finished()) co_await eng::WaitUntil(finished);
    }
}

void LoadSceneManager::OnProgressChange() {
    const auto& list = curLoadProgressList_;
    const float sum =
        std::accumulate(list.begin(), list.end(), 0.0f, [](float s, const auto& e) { return s + e->progress; });
    // Every entry weighs the same: four entries at 1, 1, 0.5 and 0 show 0.625. An empty list
    // counts as finished.
    const float shown = list.empty() ? 1.0f : sum / static_cast<float>(list.size());
    if (UILoading* loading = loadingGo_.Get()) loading->SetProgress(shown);
}

void LoadSceneManager::OnLoadComplete() {
    // Complete() sets the progress to 1 without raising OnProgressChange, so the average is
    // refreshed here.
    OnProgressChange();
    const bool allComplete = std::all_of(curLoadProgressList_.begin(), curLoadProgressList_.end(),
                                         [](const auto& e) { return e->isComplete; });
    if (!allComplete) return;
    // This destroys the entry whose Complete() is still on the stack, so a step must not touch its
    // entry after completing it.
    curLoadProgressList_.clear();
    if (UILoading* loading = loadingGo_.Get()) loading->Hide();
}

eng::Coroutine LoadSceneManager::LoadTime(LoadProgress& entry) {
    // The step ends here, but its entry stays incomplete and keeps the screen up until completed
    // elsewhere.
    if (UILoading* loading = loadingGo_.Get()) loading->SetLoadProgress(entry);
    co_return;
}

eng::Coroutine LoadSceneManager::LoadConfig(LoadProgress& entry) {
    ConfigManager* config = ConfigManager::Instance();
    if (config == nullptr) {
        eng::Log::Error("配置管理器不存在: {}", entry.tip);
        co_return;
    }
    // A new transition may destroy the entry while configs still load; the handle turns late
    // progress reports into no-ops.
    const eng::Handle<LoadProgress> handle(entry);
    config->LoadConfig([handle](float fraction) {
        if (LoadProgress* e = handle.Get()) e->SetProgress(fraction);
    });
    // Completion follows the manager's loaded flag, not a reported fraction of 1.
    auto loaded = [] { return ConfigManager::IsInstance() && ConfigManager::Instance()->AllConfigLoaded(); };
    co_await eng::WaitUntil(loaded);
    entry.Complete();
}

// The scene name is taken by value because the coroutine outlives the temporary string passed to
// it.
eng::Coroutine LoadSceneManager::EnterLevel(LoadProgress& entry, std::string scene) {
    if (scene.empty()) co_return;
    const auto load = eng::Runtime::Get().scenes().LoadSceneAsync(scene, kSceneLoadFrames);
    if (load == nullptr) co_return;  // unknown scene, logged: the screen stays up
    while (!load->isDone()) {
        entry.SetProgress(load->progress());
        co_await eng::NextFrame();
    }
    entry.Complete();
}

eng::Coroutine LoadSceneManager::LoadFirstLobbyUI(LoadProgress& entry) {
    if (LobbyScene* lobby = LobbyScene::Instance()) {
        lobby->InitLoad(entry);
    } else {
        eng::Log::Error("大厅场景不存在: {}", entry.tip);
    }
    co_return;
}

eng::Coroutine LoadSceneManager::PrestartBattle(LoadProgress& entry) {
    if (BattleScene* scene = BattleScene::Instance()) {
        scene->PrestartBattle();
    } else {
        eng::Log::Error("战斗场景不存在: {}", entry.tip);
    }
    // Completed even when the battle scene was not found, so this entry does not hold the screen
    // up.
    entry.Complete();
    co_return;
}

}  // namespace wg
