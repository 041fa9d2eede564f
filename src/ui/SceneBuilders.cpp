/*
 * Registers a builder for each of the three scenes; when one runs, it instantiates that scene's
 * template at once as a root node. The launch builder also hands the game entry callback to the
 * launch component on the template's root.
 */
#include "ui/SceneBuilders.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/LaunchScene.h"
#include "ui/SceneNames.h"
#include "ui/TemplateUtils.h"

namespace wg {
namespace {

eng::GameObject* BuildFromTemplate(std::string_view scene) {
    return InstantiateNow(SceneTemplateAddress(scene), nullptr);
}

}  // namespace

std::string SceneTemplateAddress(std::string_view scene) { return std::string("Scenes/").append(scene); }

void RegisterSceneBuilders(eng::SceneManager& scenes, std::function<void()> createGameEntry) {
    scenes.RegisterBuilder(std::string(kLaunchScene), [createGameEntry](eng::Scene&) {
        eng::GameObject* root = BuildFromTemplate(kLaunchScene);
        if (root == nullptr) return;
        // Copied, not moved, so the callback is still there if the launch scene is built again. A
        // root without the component stays as built and gets no callback.
        if (auto* launch = root->GetComponent<LaunchScene>()) launch->gameEntry = createGameEntry;
    });
    scenes.RegisterBuilder(std::string(kLobbyScene), [](eng::Scene&) { BuildFromTemplate(kLobbyScene); });
    scenes.RegisterBuilder(std::string(kBattleScene), [](eng::Scene&) { BuildFromTemplate(kBattleScene); });
}

}  // namespace wg
