/*
 * Queues up to two capture items, the blend picture after the main one so that it lands on top.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Math.h"

namespace eng::ui {

void RawImage::SetBlend(float blend) { blend_ = Clamp(blend, 0.0f, 1.0f); }

void RawImage::AppendTo(render::DrawList& list, const render::Quad& corners, std::optional<Rect> clip) const {
    const Color color = DrawColor();
    if (texture_.valid()) list.AddCapture(texture_, corners, color, clip);
    if (blendTexture_.valid() && blend_ > 0.0f) {
        // A draw colour alpha of 0.8 with a blend of 0.5 gives alpha 0.4.
        list.AddCapture(blendTexture_, corners, color.WithAlpha(color.a * blend_), clip);
    }
}

}  // namespace eng::ui
