#pragma once
// A control that reports clicks. While a pointer holds it, it darkens its
// graphic and shrinks to 96 %; a click is a press and release over it while it
// is interactable.
#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

class Button : public Selectable, public IPointerPressHandler {
public:
    static constexpr float kPressedScale = 0.96f;
    static constexpr float kPressedShade = 0.85f;  // colour multiplier while held

    UiEvent<>& onClick() { return onClick_; }
    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

    ENG_REFLECT_MEMBERS(Button, interactable)

protected:
    void OnDisable() override { Release(); }

private:
    void Release();

    UiEvent<> onClick_;
    Vec3 releasedScale_ = Vec3::One();
    bool pressed_ = false;
};

}  // namespace eng::ui
