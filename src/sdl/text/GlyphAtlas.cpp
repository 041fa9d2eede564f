/*
 * Turns a character at one pixel size and outline width into a spot on a page. Find answers from
 * the cache or runs Rasterise, which crops the glyph to its ink, gets room from Place and copies
 * the pixels onto the page's surface; PageTexture later uploads a changed page whole. Nothing is
 * evicted, so a returned position stays valid as long as the atlas lives.
 */
#include "sdl/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::sdl {
namespace {

// Keeps linear filtering from bleeding a neighbour into a glyph's edge.
constexpr int kPadding = 1;

// Code point in the upper 32 bits, then 16 bits each for size and outline: U+4E2D at size 48 with
// outline 2 gives 0x00004E2D00300002.
std::uint64_t KeyOf(char32_t codePoint, int pixelSize, int outline) {
    return static_cast<std::uint64_t>(codePoint) << 32 | static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 16 |
           static_cast<std::uint64_t>(outline & 0xFFFF);
}

// The smallest rectangle holding every pixel with any alpha; empty when none has.
std::optional<SDL_Rect> InkBounds(const SDL_Surface& s) {
    int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
    const auto* bytes = static_cast<const std::uint8_t*>(s.pixels);
    for (int y = 0; y < s.h; ++y) {
        const std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * s.pitch;
        for (int x = 0; x < s.w; ++x) {
            // RGBA32 fixes the byte order, so alpha is byte 3 on any machine; the surface must
            // already be in that format.
            if (row[x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return std::nullopt;
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

std::optional<AtlasGlyph> GlyphAtlas::Find(char32_t codePoint, int pixelSize, int outline) {
    const std::uint64_t key = KeyOf(codePoint, pixelSize, outline);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    std::optional<AtlasGlyph> glyph = Rasterise(codePoint, pixelSize, outline);
    // Empty results are cached too, so a glyph that failed is tried and logged once per key, not
    // on each draw.
    glyphs_.emplace(key, glyph);
    return glyph;
}

std::optional<AtlasGlyph> GlyphAtlas::Rasterise(char32_t codePoint, int pixelSize, int outline) {
    if (!font_.Provides(codePoint)) return std::nullopt;
    // SdlGlyphMetrics switches the same font to its measuring size, so size and outline are set
    // before anything is read.
    font_.Use(pixelSize, outline);
    const std::optional<TtfGlyphMetrics> metrics = font_.Metrics(codePoint);
    SDL_Surface* rendered = font_.Render(codePoint);
    if (!metrics || rendered == nullptr) {
        if (rendered != nullptr) SDL_FreeSurface(rendered);
        Log::Error("字形绘制失败: U+{:04X} {}", static_cast<std::uint32_t>(codePoint), TTF_GetError());
        return std::nullopt;
    }
    const std::unique_ptr<SDL_Surface, SurfaceFree> glyph(
        SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(rendered);
    if (!glyph) return std::nullopt;
    const std::optional<SDL_Rect> ink = InkBounds(*glyph);
    if (!ink) return std::nullopt;

    AtlasGlyph placed;
    const std::optional<SDL_Rect> spot = Place(ink->w, ink->h, placed.page);
    if (!spot) return std::nullopt;
    placed.rect = *spot;
    // Subtracts the pen's place in the rendered surface from the ink's corner. Ink at (1, 10),
    // minX -2, outline 3 and ascent 40 put the pen at (5, 43), so the offsets are -4 and -33: left
    // of the pen and above the baseline.
    placed.offsetX = ink->x - (-std::min(0, metrics->minX) + outline);
    placed.offsetY = ink->y - (font_.Ascent() + outline);
    SDL_Rect source = *ink;
    SDL_Rect target = *spot;
    // Copies colour and alpha unchanged; blending onto the transparent page would darken
    // half-covered edge pixels.
    SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(glyph.get(), &source, pages_[placed.page].pixels.get(), &target);
    pages_[placed.page].uploaded = false;
    return placed;
}

std::optional<SDL_Rect> GlyphAtlas::Place(int width, int height, int& page) {
    const int w = width + kPadding;
    const int h = height + kPadding;
    if (w > kPageSize || h > kPageSize) return std::nullopt;
    if (pages_.empty() && !AddPage()) return std::nullopt;
    Page* p = &pages_.back();
    // A cell 30 wide at cursor 1000 would end at 1030, past 1024, so it starts a new row below the
    // tallest cell of this one.
    if (p->cursorX + w > kPageSize) {
        p->shelfY += p->shelfHeight;
        p->shelfHeight = 0;
        p->cursorX = 0;
    }
    if (p->shelfY + h > kPageSize) {
        if (!AddPage()) return std::nullopt;
        // Adding a page may have moved the vector's elements, so the pointer is taken again.
        p = &pages_.back();
    }
    const SDL_Rect spot{p->cursorX, p->shelfY, width, height};
    p->cursorX += w;
    p->shelfHeight = std::max(p->shelfHeight, h);
    page = pageCount() - 1;
    return spot;
}

bool GlyphAtlas::AddPage() {
    if (pageCount() >= kMaxPages) {
        if (!reportedFull_) Log::Error("字形图集已满，新字形不再绘制: {} 页", kMaxPages);
        reportedFull_ = true;
        return false;
    }
    Page page;
    page.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_RGBA32));
    if (!page.pixels) {
        Log::Error("字形图集页创建失败: {}", SDL_GetError());
        return false;
    }
    SDL_FillRect(page.pixels.get(), nullptr, 0);
    pages_.push_back(std::move(page));
    return true;
}

SDL_Texture* GlyphAtlas::PageTexture(int page, SDL_Renderer* renderer) {
    Page& p = pages_[page];
    if (!p.texture) {
        p.texture.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
        if (!p.texture) {
            Log::Error("字形图集纹理创建失败: {}", SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
        p.uploaded = false;
    }
    if (!p.uploaded) {
        SDL_UpdateTexture(p.texture.get(), nullptr, p.pixels->pixels, p.pixels->pitch);
        p.uploaded = true;
    }
    return p.texture.get();
}

// Surfaces and cached positions stay; PageTexture finds no texture and uploads the page anew.
void GlyphAtlas::ReleaseTextures() {
    for (Page& p : pages_) p.texture.reset();
}

}  // namespace eng::sdl
