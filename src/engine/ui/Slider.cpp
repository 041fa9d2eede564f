/*
 * Keeps a value within its range and mirrors it into the anchors of the fill and handle elements.
 * Presses and drags become a fraction of the slider's rectangle and end in Apply, which clamps,
 * stores, shows and then announces the value. Changes to the range, paths or direction refresh the
 * visuals themselves, because Apply does nothing for an unchanged value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void Slider::Awake() {
    // Authored values may lie outside the range.
    maxValue_ = std::max(0.0f, maxValue_);
    // The maximum is corrected first because this clamp relies on it. Listeners are not told.
    value_ = Clamp(value_, 0.0f, maxValue_);
    for (const std::string* path : {&fillRect_, &handleRect_}) {
        // An empty path means the slider has no such element, so it gives no warning.
        if (!path->empty() && FindRect(gameObject(), *path) == nullptr) {
            Log::Warning("滑动条缺少界面元素 {} {}", gameObject().name(), *path);
        }
    }
    UpdateVisuals();
}

int Slider::axis() const { return direction_ == SliderDirection::LeftToRight ? kAxisX : kAxisY; }

float Slider::normalizedValue() const { return maxValue_ > 0.0f ? value_ / maxValue_ : 0.0f; }

void Slider::SetValue(float value) { Apply(value, /*notify=*/true); }

void Slider::SetValueWithoutNotify(float value) { Apply(value, /*notify=*/false); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Clamp(normalized, 0.0f, 1.0f) * maxValue_); }

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = std::max(0.0f, maxValue);
    Apply(value_, /*notify=*/true);
    // Needed even if the value stays: 2 of 4 shows at 0.5, but 2 of 8 at 0.25.
    UpdateVisuals();
}

void Slider::SetFillRect(std::string path) {
    fillRect_ = std::move(path);
    UpdateVisuals();
}

void Slider::SetHandleRect(std::string path) {
    handleRect_ = std::move(path);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

// The value is stored and shown before listeners run, so they see the new state, and a listener
// that sets the same value again ends at the early return.
void Slider::Apply(float value, bool notify) {
    const float clamped = Clamp(value, 0.0f, maxValue_);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::OnPointerDown(const PointerEventData& data) { SetFromPointer(data); }

void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data); }

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    const Rect r = rect->rect();
    const int a = axis();
    const float size = SizeOf(r, a);
    if (size <= 0.0f) return;
    // For a rectangle starting at -100 and 200 long, a pointer at -50 gives 0.25. Beyond the ends
    // the fraction is clamped, so the slider stops at 0 or the maximum.
    SetNormalizedValue((AxisOf(rect->ScreenToLocal(data.position), a) - MinOf(r, a)) / size);
}

// Writes only the slider's axis and keeps the other axis's anchors. At 0.25 the fill's anchors
// become 0 and 0.25, and both of the handle's 0.25.
void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.empty() ? nullptr : FindRect(gameObject(), fillRect_)) {
        Vec2 min = fill->anchorMin();
        Vec2 max = fill->anchorMax();
        SetAxis(min, a, 0.0f);
        SetAxis(max, a, n);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.empty() ? nullptr : FindRect(gameObject(), handleRect_)) {
        Vec2 min = handle->anchorMin();
        Vec2 max = handle->anchorMax();
        SetAxis(min, a, n);
        SetAxis(max, a, n);
        handle->SetAnchors(min, max);
    }
}

}  // namespace eng::ui
