#pragma once
// The one overlap rule of the broad phase: all four comparisons are strict, so
// rectangles that only share an edge or a corner do not overlap.
#include "engine/core/Math.h"

namespace wg {

constexpr bool RectsOverlap(const eng::Rect& a, const eng::Rect& b) {
    return a.xMax() > b.x && a.x < b.xMax() && a.yMax() > b.y && a.y < b.yMax();
}

}  // namespace wg
