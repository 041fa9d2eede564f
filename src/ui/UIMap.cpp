/*
 * Binds both buttons on Awake; the attribute handler requests the other panel first and then
 * closes this one.
 */
#include "ui/UIMap.h"

#include "ui/PanelWidgets.h"
#include "ui/UIManager.h"

namespace wg {

void UIMap::Awake() {
    BindClick(*this, "Window/AttributeBtn", &UIMap::OnAttributeBtn);
    BindClick(*this, "Window/ContinueBtn", &UIMap::OnContinueBtn);
}

void UIMap::OnAttributeBtn() {
    UIManager::Instance()->OpenUI(kAttributePanel, {});
    CloseUI();
}

}  // namespace wg
