#include "sdl/SdlAtlasImages.h"

namespace eng::sdl {

std::optional<InlineImage> SdlAtlasImages::Find(std::string_view name) const {
    // Asked before Find so that a tag without art (drawn as its character) is not logged as missing.
    if (!catalogue_.Contains(name)) return std::nullopt;
    const render::SpriteId id = catalogue_.Find(name);
    const render::ArtSprite& art = catalogue_.Get(id);
    const AtlasRegion& region = atlas_.Sprite(id);
    return InlineImage{static_cast<std::uint32_t>(region.page),
                       {region.u0, region.v0, region.u1, region.v1},
                       Vec2{static_cast<float>(art.width), static_cast<float>(art.height)}};
}

}  // namespace eng::sdl
