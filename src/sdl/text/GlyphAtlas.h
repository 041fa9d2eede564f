#pragma once
// Glyphs rasterised on demand into atlas pages, so a whole text draws from a
// few textures in one batch however many different characters it has (SDL_ttf
// itself keeps only 256). Pages live as surfaces in memory and are uploaded
// to textures when drawn, so a lost render device only needs ReleaseTextures.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "sdl/text/TtfFont.h"

namespace eng::sdl {

struct AtlasGlyph {
    int page = 0;
    SDL_Rect rect{};  // pixels on the page
    // From the pen on the baseline to the rectangle's top-left, pixels, y down.
    int offsetX = 0;
    int offsetY = 0;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    // Enough for the common characters at several sizes; past it new glyphs are logged and left out.
    static constexpr int kMaxPages = 32;

    explicit GlyphAtlas(TtfFont& font) : font_(font) {}

    // Empty for a character the font lacks or one without ink (a space).
    std::optional<AtlasGlyph> Find(char32_t codePoint, int pixelSize, int outline);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const SDL_Surface& PagePixels(int page) const { return *pages_[page].pixels; }
    // The page as a texture of `renderer`, uploaded again when glyphs were added.
    SDL_Texture* PageTexture(int page, SDL_Renderer* renderer);
    // After SDL_RENDER_TARGETS_RESET or SDL_RENDER_DEVICE_RESET.
    void ReleaseTextures();

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct TextureDestroy {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Page {
        std::unique_ptr<SDL_Surface, SurfaceFree> pixels;
        std::unique_ptr<SDL_Texture, TextureDestroy> texture;
        bool uploaded = false;
        // Shelf packing: glyphs fill rows left to right; a row is as tall as its tallest glyph.
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
    };

    std::optional<AtlasGlyph> Rasterise(char32_t codePoint, int pixelSize, int outline);
    std::optional<SDL_Rect> Place(int width, int height, int& page);
    bool AddPage();

    TtfFont& font_;
    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, std::optional<AtlasGlyph>> glyphs_;
    bool reportedFull_ = false;
};

}  // namespace eng::sdl
