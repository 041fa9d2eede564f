/*
 * Drives a button's pressed look and its click event. OnPointerDown saves the scale and applies
 * the held look, and Release undoes it on pointer up or on disable.
 */
#include "engine/ui/Button.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {

void Button::OnPointerDown(const PointerEventData&) {
    // A second press is ignored while held; otherwise releasedScale_ would take the shrunken scale
    // and the button would stay small.
    if (pressed_ || !IsInteractable()) return;
    pressed_ = true;
    releasedScale_ = transform().localScale();
    transform().SetLocalScale(releasedScale_ * kPressedScale);
    if (Graphic* g = targetGraphic()) g->SetStateTint({kPressedShade, kPressedShade, kPressedShade, 1.0f});
}

void Button::OnPointerUp(const PointerEventData&) { Release(); }

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    Runtime::Get().ui().NotifyClick(gameObject());
    onClick_.Invoke();
}

void Button::Release() {
    // Without a press there is no saved scale to restore.
    if (!pressed_) return;
    pressed_ = false;
    transform().SetLocalScale(releasedScale_);
    if (Graphic* g = targetGraphic()) g->SetStateTint(Color::White());
}

}  // namespace eng::ui
