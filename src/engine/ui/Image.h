#pragma once
// A sprite drawn over the element's rectangle, tinted by its colour. A filled
// image shows only `fillAmount` (0..1) of itself, cut horizontally from the
// left, vertically from the bottom, or as a clockwise sweep from the top:
// progress bars, cool-down dials. An image with an empty sprite name is a
// plain coloured rectangle (a dimming backdrop, or, fully transparent, an
// input area).
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

class Image : public Graphic {
public:
    Image() : Graphic(/*raycastTarget=*/true) {}

    const std::string& sprite() const { return sprite_; }
    // Copied into the image's own name, which keeps its capacity: a picture
    // that follows an animation's frames allocates nothing per frame.
    void SetSprite(std::string_view sprite) { sprite_.assign(sprite); }
    ImageType imageType() const { return imageType_; }
    void SetImageType(ImageType type) { imageType_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // The sprite's catalogue id, looked up again only when the name changed;
    // empty for a plain rectangle.
    std::optional<render::SpriteId> ResolveSprite(const render::SpriteCatalogue& catalogue) const;

    ENG_REFLECT_MEMBERS(Image, sprite, color, raycastTarget, imageType, fillMethod, fillAmount)

protected:
    // Authored values may lie outside the range.
    void Awake() override { SetFillAmount(fillAmount_); }

private:
    std::string sprite_;
    ImageType imageType_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    mutable render::SpriteNameCache resolved_;  // a drawing cache, not state
};

}  // namespace eng::ui
