#include "app/GameSession.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/GalleryScene.h"
#include "app/GameComponents.h"
#include "app/GameEntry.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/DirectoryAssetFiles.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiAutomation.h"
#include "framework/JsonSaveUtils.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/TapTapManager.h"
#include "platform_desktop/CurlTransport.h"
#include "platform_desktop/ads/RewardVideoOverlay.h"
#include "ui/LoadSceneManager.h"
#include "ui/SceneBuilders.h"
#include "ui/SceneNames.h"
#include "ui/TranslationManager.h"
#include "ui/UIManager.h"

namespace wg::app {
namespace {

// Events not yet accepted by the analytics service, beside the saves.
constexpr const char* kAnalyticsJournalName = "AnalyticsEvents.jsonl";

// Desktop builds have no ad network SDK: rewarded videos are simulated.
void CreateDesktopAds(eng::Runtime& runtime) {
    auto network = std::make_shared<DesktopRewardVideoNetwork>();
    AdsManager::CreateIns(network, AdIdConfig::Load(runtime.assets()));
    RewardVideoOverlay::Create(runtime.scenes().persistent(), std::move(network));
}

}  // namespace

std::string DataDirectory(const AppOptions& options) {
    return options.dataDir.empty() ? eng::FileSystem::DefaultDataDirectory(kApplicationName) : options.dataDir;
}

std::string AssetRoot(const AppOptions& options) {
    return options.assetsDir.empty() ? std::string(WG_DEFAULT_ASSETS_DIR) : options.assetsDir;
}

std::string AssetRootProblem(const AppOptions& options, const eng::IAssetFiles& files) {
    const std::string scene = "Scenes/" + options.startScene + ".json";
    const std::vector<std::string> listed = files.List();
    if (std::binary_search(listed.begin(), listed.end(), scene)) return {};
    return fmt::format("no game assets at '{}' (no {} there); give --assets the game's assets directory",
                       AssetRoot(options), scene);
}

std::string AssetDirectoryProblem(const AppOptions& options) {
    return AssetRootProblem(options, eng::DirectoryAssetFiles(AssetRoot(options)));
}

eng::RuntimeOptions RuntimeOptionsFor(const AppOptions& options, std::uint64_t seed) {
    eng::RuntimeOptions runtime;
    runtime.fixedDeltaTime = options.fixedDeltaTime;
    runtime.seed = seed;
    runtime.assets.root = AssetRoot(options);
    return runtime;
}

GameSession::GameSession(const AppOptions& options, std::shared_ptr<const eng::IAssetFiles> assetFiles)
    : seed_(options.seed.value_or(
          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()))),
      startScene_(options.startScene) {
    const std::string dataDir = DataDirectory(options);
    JsonSaveUtils::SetDataDirectory(dataDir);
    settings_ = std::make_unique<eng::Settings>(dataDir);
    analytics_ =
        std::make_unique<AnalyticsClient>(dataDir + "/" + kAnalyticsJournalName, std::make_unique<CurlTransport>());
    eng::RuntimeOptions runtimeOptions = RuntimeOptionsFor(options, seed_);
    runtimeOptions.assets.files = std::move(assetFiles);
    runtime_ = std::make_unique<eng::Runtime>(std::move(runtimeOptions));
    RegisterGameComponents(runtime_->components());
    RegisterGalleryComponents(runtime_->components());
    // Headless runs need the sprite sizes too; only a renderer makes pixels of them.
    runtime_->render().sprites().LoadFromAssets(runtime_->assets());
    if (!options.skills.empty()) scriptedSkills_ = std::make_unique<ScriptedSkills>(options.skills);
}

GameSession::~GameSession() {
    // Managers flush their pending saves while they are destroyed, so the
    // runtime goes before the settings they may still write.
    runtime_.reset();
    scriptedSkills_.reset();
    analytics_.reset();
    settings_.reset();
}

bool GameSession::Start() {
    ShowStartScene();
    if (startScene_ == kGalleryScene) {
        runtime_->RunFrames(kStartFrames - 1);
        return true;
    }
    // The game starts the player's way: a tap on the start button.
    const bool tapped = eng::ui::UiAutomation().Click("StartBtn");
    if (!tapped) eng::Log::Error("启动界面没有开始按钮");
    runtime_->RunFrame();  // the press creates the game entry in the next frame
    runtime_->RunFrame();  // the managers' first frame; the lobby entry starts
    return tapped;
}

void GameSession::ShowStartScene() {
    UIManager::CreateIns();
    CreateDesktopAds(*runtime_);
    if (startScene_ == kGalleryScene) {
        RegisterGalleryScene(runtime_->scenes());
    } else {
        RegisterGameScenes();
    }
    runtime_->scenes().LoadScene(startScene_);
    runtime_->RunFrame();  // the scene is built at the end of the frame
}

void GameSession::RegisterGameScenes() {
    RegisterSceneBuilders(runtime_->scenes(), [] {
        auto& entry = eng::Runtime::Get()
                          .scenes()
                          .active()
                          .CreateObject(std::string(GameEntry::kTypeName))
                          .AddComponent<GameEntry>();
        // The start-up object's template will carry these; until that template
        // exists they are added here, on the persistent node.
        entry.gameObject().AddComponent<TapTapManager>();
        TranslationManager::CreateIns(entry.gameObject());
        LoadSceneManager::CreateIns();
    });
}

}  // namespace wg::app
