/*
 * Fills the help text and best survival time from the level record it is opened with; both buttons
 * only close it.
 */
#include "ui/lobby/UIMapTip.h"

#include "engine/core/Log.h"
#include "engine/text/CsFormat.h"
#include "meta/LevelConfig.h"
#include "meta/LevelManager.h"
#include "ui/PanelWidgets.h"

namespace wg {

void UIMapTip::Awake() {
    BindClick(*this, "Window/CloseBtn", &UIMapTip::OnCloseBtn);
    BindClick(*this, "Window/OkBtn", &UIMapTip::OnCloseBtn);
}

void UIMapTip::OnOpen(const std::any& uiData) {
    // any_cast needs the exact type: a `LevelConfig*` without const would yield null and end in
    // the error below.
    const auto* config = std::any_cast<const LevelConfig*>(&uiData);
    if (config == nullptr || *config == nullptr) {
        eng::Log::Error("关卡配置未找到");
        return;
    }
    const LevelConfig& level = **config;
    SetTextAt(gameObject(), "Window/Tip", level.helpTip);
    const int seconds =
        LevelManager::IsInstance() ? LevelManager::Instance()->GetLevelItemStoreData(level.id).maxLifeTime : 0;
    // 125 seconds reads 2分5秒; without a LevelManager it reads 0分0秒.
    SetTextAt(gameObject(), "Window/LifeTime", "最长存活 " + eng::CsFormat("{0}分{1}秒", seconds / 60, seconds % 60));
}

}  // namespace wg
