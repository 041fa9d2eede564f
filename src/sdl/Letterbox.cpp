/*
 * Fits a reference canvas into a window and converts points between the two, flipping y on the
 * way.
 */
#include "sdl/Letterbox.h"

#include <algorithm>

namespace eng::sdl {

Letterbox Letterbox::Fit(Vec2 outputPixels, Vec2 referenceSize) {
    Letterbox box;
    box.output = outputPixels;
    box.reference = referenceSize;
    // The smaller ratio lets both sides fit: 1920 x 1080 gives 0.84375 and side bars of 656.25.
    // The floor keeps ToReference from dividing by zero.
    box.scale = std::max(std::min(outputPixels.x / referenceSize.x, outputPixels.y / referenceSize.y), 1e-6f);
    box.offset = (outputPixels - referenceSize * box.scale) * 0.5f;
    return box;
}

Vec2 Letterbox::ToReference(Vec2 windowPixel) const {
    const Vec2 canvas = (windowPixel - offset) / scale;
    return {Clamp(canvas.x, 0.0f, reference.x), Clamp(reference.y - canvas.y, 0.0f, reference.y)};
}

Vec2 Letterbox::ToWindow(Vec2 referencePixel) const {
    return Vec2{referencePixel.x, reference.y - referencePixel.y} * scale + offset;
}

}  // namespace eng::sdl
