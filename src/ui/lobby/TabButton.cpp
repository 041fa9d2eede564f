/*
 * Colours a tab's label from its toggle at every value change and every enable, so a label is
 * right from its first showing.
 */
#include "ui/lobby/TabButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/PanelWidgets.h"

namespace wg {

void TabButton::Awake() {
    auto* toggle = gameObject().GetComponent<eng::ui::Toggle>();
    if (toggle == nullptr) return;
    toggle->onValueChanged().AddListener(
        *this, [this](bool) { Refresh(); }, eng::OwnerBound::Span::UntilDestroyed);
}

void TabButton::OnEnable() { Refresh(); }

// Reads the toggle and the label afresh on each call; if either is missing, the colour stays as it
// was.
void TabButton::Refresh() {
    const auto* toggle = gameObject().GetComponent<eng::ui::Toggle>();
    eng::GameObject* label = FindWidget(gameObject(), tipTextPath);
    auto* text = label != nullptr ? label->GetComponentInChildren<eng::ui::Text>(true) : nullptr;
    if (toggle == nullptr || text == nullptr) return;
    text->SetColor(toggle->isOn() ? onColor : offColor);
}

}  // namespace wg
