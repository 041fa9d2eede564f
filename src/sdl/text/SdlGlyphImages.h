#pragma once
// Glyph images for the text quads: characters from the glyph atlas at the
// window's pixel size, inline images from the sprite atlas. A quad's page
// below kInlineImagePage is a glyph atlas page; from it on, the sprite atlas
// page (page - kInlineImagePage).
#include <cstdint>

#include "engine/text/GlyphQuads.h"
#include "sdl/text/GlyphAtlas.h"
#include "sdl/text/InlineImages.h"

namespace eng::sdl {

class SdlGlyphImages final : public IGlyphImages {
public:
    static constexpr std::uint32_t kInlineImagePage = 1u << 16;

    // `images` may be null: sprite tags then draw nothing.
    SdlGlyphImages(GlyphAtlas& atlas, const IInlineImages* images) : atlas_(atlas), images_(images) {}

    // Window pixels per layout unit; glyphs are rasterised at that scale so they stay sharp.
    void SetPixelScale(float scale) { pixelScale_ = scale > 0.0f ? scale : 1.0f; }

    std::optional<GlyphImage> Glyph(char32_t codePoint, float fontSize, float outline) override;
    std::optional<GlyphImage> Sprite(std::string_view name, float fontSize) override;

private:
    GlyphAtlas& atlas_;
    const IInlineImages* images_;
    float pixelScale_ = 1.0f;
};

}  // namespace eng::sdl
