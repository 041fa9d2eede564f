/*
 * Keeps the opener's callback and routes the two buttons. The speed button closes the panel and
 * then runs that callback, leaving the resume to it, while the close button resumes the battle
 * itself. Taps on a closing panel are ignored, so neither path runs twice.
 */
#include "ui/battle/UIDoubleSpeedTip.h"

#include "battle/BattleManager.h"
#include "ui/PanelArg.h"
#include "ui/PanelWidgets.h"

namespace wg {

void UIDoubleSpeedTip::Awake() {
    BindClick(*this, "Window/SpeedBtn", &UIDoubleSpeedTip::OnSpeedBtnClick);
    BindClick(*this, "Window/CloseBtn", &UIDoubleSpeedTip::OnCloseBtnClick);
}

void UIDoubleSpeedTip::OnOpen(const std::any& uiData) {
    curUIData_ = PanelArg<UIDoubleSpeedTip_UIData>(uiData, uiName);
}

void UIDoubleSpeedTip::OnSpeedBtnClick() {
    if (IsClosing()) return;
    const std::function<void()> cb = curUIData_.speedBtnCb;  // closing may reach the data
    CloseUI();
    if (cb) cb();
}

void UIDoubleSpeedTip::OnCloseBtnClick() {
    if (IsClosing()) return;
    CloseUI();
    if (BattleManager* battle = BattleManager::Instance()) battle->ResumeBattle();
}

}  // namespace wg
