#pragma once
// Pointer input as the platform reports it: each finger by its own id, the
// mouse as pointer 0. Positions are reference-resolution screen pixels (the
// 720 x 1280 canvas) with the origin at the bottom-left corner, y up; the
// backend flips the window's y and takes out the letterbox.
#include "engine/core/Math.h"

namespace eng {

enum class PointerPhase { Down, Drag, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Vec2 position;
    constexpr bool operator==(const PointerEvent&) const = default;
};

}  // namespace eng
