#include "sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

WindowFit WindowFit::Fit(Vec2 outputPixels, Vec2 referenceSize) {
    WindowFit box;
    box.output = outputPixels;
    box.scale = std::max(std::min(outputPixels.x / referenceSize.x, outputPixels.y / referenceSize.y), 1e-6f);
    // The scale is set by the tighter side, so the other side's canvas extent
    // is the larger one; max() only removes rounding below the reference.
    box.canvas = {std::max(outputPixels.x / box.scale, referenceSize.x),
                  std::max(outputPixels.y / box.scale, referenceSize.y)};
    return box;
}

Vec2 WindowFit::ToReference(Vec2 windowPixel) const {
    const Vec2 p = windowPixel / scale;
    return {Clamp(p.x, 0.0f, canvas.x), Clamp(canvas.y - p.y, 0.0f, canvas.y)};
}

Vec2 WindowFit::ToWindow(Vec2 referencePixel) const {
    return Vec2{referencePixel.x, canvas.y - referencePixel.y} * scale;
}

Rect WindowFit::SafeArea(float top, float bottom) const {
    const float b = Clamp(bottom / scale, 0.0f, canvas.y);
    const float t = Clamp(top / scale, 0.0f, canvas.y - b);
    return {0.0f, b, canvas.x, canvas.y - b - t};
}

int WindowFit::CanvasWidth() const { return static_cast<int>(std::ceil(canvas.x - 1e-3f)); }
int WindowFit::CanvasHeight() const { return static_cast<int>(std::ceil(canvas.y - 1e-3f)); }

}  // namespace eng::sdl
