#pragma once
// A value from 0 to `maxValue`, set from code or by pressing and dragging
// along the slider's rectangle. The element at `fillRect` (a path below the
// slider) stretches from the start to the value; the one at `handleRect` sits
// at the value.
#include <string>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

enum class SliderDirection { LeftToRight = 0, BottomToTop = 1 };

class Slider : public Selectable, public IPointerPressHandler, public IPointerDragHandler {
public:
    float value() const { return value_; }
    float maxValue() const { return maxValue_; }
    // 0..1 of the range; 0 when the range is empty.
    float normalizedValue() const;
    // Clamped to 0..maxValue; listeners hear of real changes only.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetNormalizedValue(float normalized);
    // A negative maximum counts as 0; the value is clamped into the new range.
    void SetMaxValue(float maxValue);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }
    void SetFillRect(std::string path);
    void SetHandleRect(std::string path);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData&) override {}
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData&) override {}

    ENG_REFLECT_MEMBERS(Slider, interactable, value, maxValue, direction, fillRect, handleRect)

protected:
    void Awake() override;

private:
    int axis() const;
    void Apply(float value, bool notify);
    void SetFromPointer(const PointerEventData& data);
    void UpdateVisuals();

    float value_ = 0.0f;
    float maxValue_ = 1.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    std::string fillRect_;
    std::string handleRect_;
    UiEvent<float> onValueChanged_;
};

}  // namespace eng::ui
