#pragma once
// A renderer picture (a camera capture or a render texture) drawn over the
// element's rectangle, tinted by its colour. With a blend picture as well, that
// one is drawn on top at `blend` opacity, so `blend` cross-fades from the main
// picture (0) to the blend picture (1). Invalid pictures draw nothing: headless
// there are none.
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

class RawImage : public Graphic {
public:
    RawImage() : Graphic(/*raycastTarget=*/true) {}

    render::CaptureId texture() const { return texture_; }
    void SetTexture(render::CaptureId texture) { texture_ = texture; }
    render::CaptureId blendTexture() const { return blendTexture_; }
    void SetBlendTexture(render::CaptureId texture) { blendTexture_ = texture; }
    float blend() const { return blend_; }
    // Clamped to 0..1.
    void SetBlend(float blend);

    // The capture items of this image for a renderer, at the element's screen
    // corners and mask clip (a UiDrawItem's).
    void AppendTo(render::DrawList& list, const render::Quad& corners, std::optional<Rect> clip) const;

    ENG_REFLECT_MEMBERS(RawImage, color, raycastTarget)

private:
    render::CaptureId texture_;
    render::CaptureId blendTexture_;
    float blend_ = 0.0f;
};

}  // namespace eng::ui
