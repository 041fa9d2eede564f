/*
 * Draws the whole catalogue into page buffers in memory, uploads each as a texture and records
 * where every sprite landed. One index order ties the steps together: images, sizes and slots hold
 * the sprites first, then their silhouettes, so sprite i has its silhouette at count + i.
 */
#include "sdl/SdlAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Raster.h"

namespace eng::sdl {
namespace {

// Texels handed to the packer as spacing: linear filtering mixes neighbouring texels, so sprites
// packed edge to edge would bleed into each other.
constexpr int kPadding = 2;

void Blit(const render::RgbaImage& image, const render::AtlasSlot& slot, std::vector<std::uint8_t>& page) {
    for (int y = 0; y < slot.height; ++y) {
        // Copied row by row because a page row is wider than the sprite's. At 4 bytes a texel, a
        // slot at (10, 3) starts at byte (3 * 2048 + 10) * 4 = 24616.
        std::memcpy(&page[(static_cast<std::size_t>(slot.y + y) * SdlAtlas::kPageSize + slot.x) * 4], image.At(0, y),
                    static_cast<std::size_t>(slot.width) * 4);
    }
}

AtlasRegion RegionOf(const render::AtlasSlot& slot) {
    // Texels become fractions of the page: x 512 with width 256 gives u 0.25 to 0.375.
    const float size = static_cast<float>(SdlAtlas::kPageSize);
    return {slot.page, static_cast<float>(slot.x) / size, static_cast<float>(slot.y) / size,
            static_cast<float>(slot.x + slot.width) / size, static_cast<float>(slot.y + slot.height) / size};
}

}  // namespace

bool SdlAtlas::Build(SDL_Renderer* renderer, const render::SpriteCatalogue& catalogue) {
    Release();
    const std::size_t count = catalogue.size();
    std::vector<render::RgbaImage> images;
    images.reserve(count * 2);
    std::vector<render::AtlasSize> sizes;
    for (std::uint32_t i = 0; i < count; ++i) {
        images.push_back(render::Rasterise(catalogue.Get(render::SpriteId{i})));
        sizes.push_back({images.back().width, images.back().height});
    }
    for (std::size_t i = 0; i < count; ++i) {
        images.push_back(render::Silhouette(images[i]));
        sizes.push_back(sizes[i]);
    }

    const render::AtlasLayout layout = render::PackAtlas(sizes, kPageSize, kPadding);
    std::vector<std::vector<std::uint8_t>> pixels(layout.pageCount,
                                                  std::vector<std::uint8_t>(std::size_t{kPageSize} * kPageSize * 4, 0));
    for (std::size_t i = 0; i < images.size(); ++i) Blit(images[i], layout.slots[i], pixels[layout.slots[i].page]);
    for (const auto& page : pixels) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
        if (texture == nullptr) {
            Log::Error("图集纹理创建失败 {}", SDL_GetError());
            // Destroys the pages already made, so a failed build leaves the atlas empty.
            Release();
            return false;
        }
        SDL_UpdateTexture(texture, nullptr, page.data(), kPageSize * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        pages_.push_back(texture);
    }
    for (std::size_t i = 0; i < count; ++i) {
        sprites_.push_back(RegionOf(layout.slots[i]));
        flashes_.push_back(RegionOf(layout.slots[count + i]));
    }
    // Set last, so that IsCurrent compares against this catalogue only after a complete build.
    revision_ = catalogue.revision();
    return true;
}

void SdlAtlas::Release() {
    // Call this while the renderer still exists, because destroying an SDL renderer frees its
    // textures too.
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
    pages_.clear();
    sprites_.clear();
    flashes_.clear();
    revision_ = 0;
}

}  // namespace eng::sdl
