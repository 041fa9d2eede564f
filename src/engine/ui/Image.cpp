/*
 * Keeps the fill amount within 0..1 and resolves the sprite name through a cache; an empty name
 * skips the lookup.
 */
#include "engine/ui/Image.h"

#include "engine/core/Math.h"

namespace eng::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp(amount, 0.0f, 1.0f); }

std::optional<render::SpriteId> Image::ResolveSprite(const render::SpriteCatalogue& catalogue) const {
    if (sprite_.empty()) return std::nullopt;
    return resolved_.Resolve(catalogue, sprite_);
}

}  // namespace eng::ui
