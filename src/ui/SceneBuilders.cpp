#include "ui/SceneBuilders.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/LaunchScene.h"
#include "ui/SceneNames.h"
#include "ui/TemplateUtils.h"

namespace wg {
namespace {

constexpr std::string_view kSceneFolder = "Scenes/";

eng::GameObject* BuildFromTemplate(std::string_view scene) {
    return InstantiateNow(std::string(kSceneFolder) + std::string(scene), nullptr);
}

}  // namespace

void RegisterSceneBuilders(eng::SceneManager& scenes, std::function<void()> createGameEntry) {
    scenes.RegisterBuilder(std::string(kLaunchScene), [createGameEntry](eng::Scene&) {
        eng::GameObject* root = BuildFromTemplate(kLaunchScene);
        if (root == nullptr) return;
        if (auto* launch = root->GetComponent<LaunchScene>()) launch->gameEntry = createGameEntry;
    });
    scenes.RegisterBuilder(std::string(kLobbyScene), [](eng::Scene&) { BuildFromTemplate(kLobbyScene); });
    scenes.RegisterBuilder(std::string(kBattleScene), [](eng::Scene&) { BuildFromTemplate(kBattleScene); });
}

}  // namespace wg
