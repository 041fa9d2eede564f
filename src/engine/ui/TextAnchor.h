#pragma once
// Where content sits inside a rectangle: text in its box, children in a layout
// group. Stored in templates as the integer.
#include "engine/ui/Axis.h"

namespace eng::ui {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// The share of the free space that goes before the content on `axis`: for x
// 0 (left), 0.5 or 1 (right); for y counted from the top, 0 (upper), 0.5 or 1 (lower).
constexpr float LeadingFraction(TextAnchor anchor, int axis) {
    const int index = static_cast<int>(anchor);
    const int step = axis == kAxisX ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

}  // namespace eng::ui
