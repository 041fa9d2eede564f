/*
 * Makes a click on the node's Button close the nearest panel at or above that node.
 */
#include "ui/ClosePanelBtn.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

namespace wg {

namespace {

UIBase* PanelAbove(eng::GameObject* node) {
    for (; node != nullptr; node = node->parent())
        if (auto* panel = node->GetComponent<UIBase>()) return panel;
    return nullptr;
}

}  // namespace

void ClosePanelBtn::Awake() {
    auto* button = gameObject().GetComponent<eng::ui::Button>();
    if (button == nullptr) {
        eng::Log::Error("关闭按钮缺少Button: {}", gameObject().name());
        return;
    }
    eng::GameObject* const node = &gameObject();
    button->onClick().AddListener(
        *this,
        [node] {
            // Looked up at the click, not in Awake, so the panel is the one the button sits in by
            // then. Without one the click does nothing.
            if (UIBase* panel = PanelAbove(node)) panel->CloseUI();
        },
        eng::OwnerBound::Span::UntilDestroyed);
}

}  // namespace wg
