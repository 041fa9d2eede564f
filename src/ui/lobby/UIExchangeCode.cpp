/*
 * Collects a code from on-screen keys in `code_` and redraws the input after each edit. Buttons
 * and keys are wired in Awake, every opening starts with an empty code, and a successful redeem
 * closes the panel.
 */
#include "ui/lobby/UIExchangeCode.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/ExchangeCodeManager.h"
#include "ui/PanelWidgets.h"

namespace wg {

void UIExchangeCode::Awake() {
    BindClick(*this, "Window/DeleteBtn", &UIExchangeCode::OnDeleteBtn);
    BindClick(*this, "Window/ExchangeBtn", &UIExchangeCode::OnExchangeBtn);
    BindClick(*this, "Window/CloseBtn", &UIExchangeCode::OnCloseBtn);
    eng::GameObject* keys = FindWidget(gameObject(), "Window/Keys");
    if (keys == nullptr) return;
    for (const auto& key : keys->children()) {
        auto* button = key->GetComponent<eng::ui::Button>();
        // A key is named after the one character it types.
        if (button == nullptr || key->name().size() != 1) continue;
        const char typed = key->name().front();
        button->onClick().AddListener(
            *this, [this, typed] { Type(typed); }, eng::OwnerBound::Span::UntilDestroyed);
    }
}

void UIExchangeCode::OnOpen(const std::any&) {
    code_.clear();
    RefreshInput();
}

void UIExchangeCode::Type(char key) {
    // With 16 characters typed, further keys are ignored until one is deleted.
    if (code_.size() >= kMaxCodeLength) return;
    code_.push_back(key);
    RefreshInput();
}

void UIExchangeCode::OnDeleteBtn() {
    // pop_back on an empty string is undefined, so this check must stay first.
    if (code_.empty()) return;
    code_.pop_back();
    RefreshInput();
}

void UIExchangeCode::OnExchangeBtn() {
    ExchangeCodeManager* codes = ExchangeCodeManager::Instance();
    if (codes == nullptr || code_.empty()) return;
    // When Redeem returns false the panel stays open with the code kept, so the player can correct
    // it.
    if (codes->Redeem(code_)) CloseUI();
}

void UIExchangeCode::RefreshInput() {
    SetTextAt(gameObject(), "Window/Input/Text", code_);
    SetActiveAt(gameObject(), "Window/Input/Hint", code_.empty());
}

}  // namespace wg
