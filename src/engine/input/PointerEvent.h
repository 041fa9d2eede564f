#pragma once
// Pointer input as the platform reports it: each finger by its own id, the
// mouse as pointer 0. Positions are screen pixels of the device (in the
// window: the canvas that holds the 720 x 1280 reference and extends to the
// window's edges) with the origin at the bottom-left corner, y up; the
// backend flips the window's y and takes out the window's scale.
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
