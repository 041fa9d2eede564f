#pragma once
// The reference canvas (720 x 1280) scaled uniformly into the window's pixels
// and centred, with bars on the sides or at the top and bottom where the
// window's shape differs from the canvas.
#include "engine/core/Math.h"

namespace eng::sdl {

inline constexpr Vec2 kReferenceSize{720.0f, 1280.0f};

struct Letterbox {
    Vec2 output;     // window pixels
    Vec2 reference = kReferenceSize;
    float scale = 1.0f;  // window pixels per reference pixel
    Vec2 offset;         // window pixels from the top-left corner to the canvas

    static Letterbox Fit(Vec2 outputPixels, Vec2 referenceSize = kReferenceSize);

    // A window pixel (origin top-left, y down) as a reference pixel (origin
    // bottom-left, y up); points on the bars are clamped onto the canvas edge.
    Vec2 ToReference(Vec2 windowPixel) const;
    // A reference pixel as a window pixel: the inverse, without the clamp.
    Vec2 ToWindow(Vec2 referencePixel) const;
    // The canvas in window pixels.
    Rect Viewport() const { return {offset.x, offset.y, reference.x * scale, reference.y * scale}; }
};

}  // namespace eng::sdl
