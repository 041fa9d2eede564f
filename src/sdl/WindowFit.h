#pragma once
// The game's canvas in the window's pixels. The canvas always holds the whole
// reference (720 x 1280) at one uniform scale and extends along the side the
// window has to spare, so it reaches every edge: a taller phone gets a taller
// canvas, a wider window a wider one. Screen positions (draw items, pointer
// events) are pixels of this canvas, origin bottom-left, y up.
#include "engine/core/Math.h"

namespace eng::sdl {

inline constexpr Vec2 kReferenceSize{720.0f, 1280.0f};

struct WindowFit {
    Vec2 output;                   // window pixels
    Vec2 canvas = kReferenceSize;  // canvas pixels, at least the reference on both sides
    float scale = 1.0f;            // window pixels per canvas pixel

    static WindowFit Fit(Vec2 outputPixels, Vec2 referenceSize = kReferenceSize);

    // A window pixel (origin top-left, y down) as a canvas pixel (origin
    // bottom-left, y up), clamped onto the canvas.
    Vec2 ToReference(Vec2 windowPixel) const;
    // A canvas pixel as a window pixel: the inverse, without the clamp.
    Vec2 ToWindow(Vec2 referencePixel) const;
    // The canvas in window pixels: the whole window.
    Rect Viewport() const { return {0.0f, 0.0f, canvas.x * scale, canvas.y * scale}; }
    // The canvas less `top` and `bottom` window pixels (a notch, a gesture
    // bar), in canvas pixels; insets larger than the window leave an empty band.
    Rect SafeArea(float top, float bottom) const;
    // The canvas texture's size in whole pixels.
    int CanvasWidth() const;
    int CanvasHeight() const;
};

}  // namespace eng::sdl
