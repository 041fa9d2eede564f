#pragma once
// Every catalogue sprite rasterised at start and packed into atlas textures.
// Each sprite has two regions on the same page: its pixels, and its white
// silhouette for the hit flash, so a flashing sprite stays in the batch.
#include <SDL.h>

#include <vector>

#include "engine/render/SpriteCatalogue.h"

namespace eng::sdl {

struct AtlasRegion {
    int page = 0;
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;  // texture coordinates, v down
};

class SdlAtlas {
public:
    static constexpr int kPageSize = 2048;

    SdlAtlas() = default;
    ~SdlAtlas() { Release(); }
    SdlAtlas(const SdlAtlas&) = delete;
    SdlAtlas& operator=(const SdlAtlas&) = delete;

    // Rasterises and uploads everything; false (logged) when a texture cannot be made.
    bool Build(SDL_Renderer* renderer, const render::SpriteCatalogue& catalogue);
    void Release();

    bool IsCurrent(const render::SpriteCatalogue& catalogue) const { return revision_ == catalogue.revision(); }
    const AtlasRegion& Sprite(render::SpriteId id) const { return sprites_[id.value < sprites_.size() ? id.value : 0]; }
    const AtlasRegion& Flash(render::SpriteId id) const { return flashes_[id.value < flashes_.size() ? id.value : 0]; }
    SDL_Texture* Page(int page) const { return pages_[page]; }

private:
    std::vector<SDL_Texture*> pages_;  // owned; destroyed in Release
    std::vector<AtlasRegion> sprites_;
    std::vector<AtlasRegion> flashes_;
    std::uint32_t revision_ = 0;
};

}  // namespace eng::sdl
