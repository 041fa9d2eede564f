/*
 * Builds the template address of each scene and of each panel opened by code, and reports those
 * the asset store does not have.
 */
#include "ui/SceneContentChecks.h"

#include <string>

#include "ui/PanelNames.h"
#include "ui/SceneBuilders.h"
#include "ui/SceneNames.h"
#include "ui/UIManager.h"

namespace wg {

void CheckSceneContent(const ContentCheck& check) {
    for (const std::string_view scene : {kLaunchScene, kLobbyScene, kBattleScene}) {
        // The scene builders load through the same function, so the address checked here is the
        // one used at run time.
        const std::string address = SceneTemplateAddress(scene);
        if (!check.assets.Exists(address)) check.report.AddAt(address, "Scene", scene, "场景模板不存在");
    }
}

void CheckPanelContent(const ContentCheck& check) {
    for (const std::string_view panel : PanelNamesOpenedByCode()) {
        const std::string address = std::string(UIManager::kTemplateFolder).append(panel);
        if (!check.assets.Exists(address)) check.report.AddAt(address, "Panel", panel, "面板模板不存在");
    }
}

}  // namespace wg
