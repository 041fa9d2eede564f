/*
 * Works out a tween's length, end points and current value from its own fields, and blanks the
 * record for reuse.
 */
#include "engine/anim/Tween.h"

namespace eng {

float Tween::TotalDuration() const {
    if (!IsFinite()) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(loops);
}

void Tween::ResolveValues() {
    startValue = hasFrom ? from : get();
    endValue = relative ? startValue + to : to;
}

Vec3 Tween::CurrentValue() const {
    // Without a duration there is nothing to divide by, so the loop counts as finished: at the end
    // value going forward, at the start value on Yoyo's way back.
    const float t = duration > 0.0f ? LocalTime() / duration : (PlaysForward() ? 1.0f : 0.0f);
    const float e = Evaluate(ease, t);
    // The end points are written exactly; a + (b - a) * 1 can miss b by a rounding step.
    Vec3 value = e == 1.0f ? endValue : (e == 0.0f ? startValue : startValue + (endValue - startValue) * e);
    if (clampToUnit) {
        value = {Clamp(value.x, 0.0f, 1.0f), Clamp(value.y, 0.0f, 1.0f), Clamp(value.z, 0.0f, 1.0f)};
    }
    return value;
}

void Tween::Reset() {
    // Clearing destroys the items but keeps the vector's capacity, which assigning a blank Tween
    // over it would lose.
    std::vector<SequenceItem> storage = std::move(items);
    storage.clear();
    *this = Tween{};
    items = std::move(storage);
}

}  // namespace eng
