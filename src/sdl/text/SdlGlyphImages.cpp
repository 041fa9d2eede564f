/*
 * Gives the quad builder each image's page, texture coordinates, offset from the pen and size, the
 * last two in layout units although glyphs are rasterised in whole window pixels.
 */
#include "sdl/text/SdlGlyphImages.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

std::optional<GlyphImage> SdlGlyphImages::Glyph(char32_t codePoint, float fontSize, float outline) {
    if (fontSize <= 0.0f) return std::nullopt;
    // Font size 20 at scale 1.53 is 30.6, so the glyph is drawn at 31 pixels and `unit` becomes
    // 20/31, which undoes the rounding. An outline above zero keeps at least one pixel.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale_)));
    const int outlinePixels = outline > 0.0f ? std::max(1, static_cast<int>(std::lround(outline * pixelScale_))) : 0;
    const std::optional<AtlasGlyph> glyph = atlas_.Find(codePoint, pixelSize, outlinePixels);
    if (!glyph) return std::nullopt;
    // Layout units per pixel of this glyph, after rounding the size to whole pixels.
    const float unit = fontSize / static_cast<float>(pixelSize);
    const float page = static_cast<float>(GlyphAtlas::kPageSize);
    const SDL_Rect& r = glyph->rect;
    return GlyphImage{static_cast<std::uint32_t>(glyph->page),
                      {r.x / page, r.y / page, (r.x + r.w) / page, (r.y + r.h) / page},
                      Vec2{static_cast<float>(glyph->offsetX), static_cast<float>(glyph->offsetY)} * unit,
                      Vec2{static_cast<float>(r.w), static_cast<float>(r.h)} * unit};
}

std::optional<GlyphImage> SdlGlyphImages::Sprite(std::string_view name, float fontSize) {
    if (images_ == nullptr) return std::nullopt;
    const std::optional<InlineImage> image = images_->Find(name);
    if (!image) return std::nullopt;
    // The offset puts the top edge one font size above the baseline. Sprite page 2 becomes 65538,
    // clear of the glyph pages.
    return GlyphImage{kInlineImagePage + image->page, image->uv, Vec2{0.0f, -fontSize},
                      Vec2{InlineImageWidth(*image, fontSize), fontSize}};
}

}  // namespace eng::sdl
