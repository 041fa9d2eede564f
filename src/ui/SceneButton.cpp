/*
 * Turns a click on the node's own Button into a scene change, with the loader call chosen by the
 * authored scene name.
 */
#include "ui/SceneButton.h"

#include "engine/core/Log.h"
#include "ui/LoadSceneManager.h"
#include "ui/PanelWidgets.h"
#include "ui/SceneNames.h"

namespace wg {

// The empty path makes this node itself the one that must hold the Button.
void SceneButton::Awake() { BindClick(*this, "", &SceneButton::OnClick); }

void SceneButton::OnClick() {
    LoadSceneManager* loader = LoadSceneManager::Instance();
    if (loader == nullptr) return;
    if (enterScene == kBattleScene) {
        loader->EnterBattleScene();
    } else if (enterScene == kLobbyScene) {
        loader->EnterLobbyScene();
    } else {
        eng::Log::Error("未知场景: {}", enterScene);
    }
}

}  // namespace wg
