#pragma once
// The window's text drawing: the game font, its glyph atlas, the metrics the
// UI measures with and the glyph images the text quads are cut from.
//
// Wiring into a renderer, per text box:
//   const TextLayout layout = LayOutText(utf8, style, boxSize, *text.metrics());
//   text.images().SetPixelScale(windowPixelsPerReferencePixel);
//   AppendGlyphQuads(layout, drawStyle, boxCorners, boxSize, text.images(), quads);
// then each quad's page names its texture: GlyphAtlas::PageTexture(page) below
// SdlGlyphImages::kInlineImagePage, the sprite atlas's page from it on.
#include <memory>
#include <string_view>

#include "sdl/text/GlyphAtlas.h"
#include "sdl/text/SdlGlyphImages.h"
#include "sdl/text/SdlGlyphMetrics.h"

namespace eng::sdl {

class SdlText {
public:
    // The subset font at `subsetFont`, else (missing or unreadable) the
    // system's Noto Sans CJK; empty (logged) when neither opens. `images`
    // may be null; otherwise it must outlive this and the metrics.
    static std::unique_ptr<SdlText> Create(std::string_view subsetFont, const IInlineImages* images);

    std::shared_ptr<const IGlyphMetrics> metrics() const { return metrics_; }
    const TtfFont& font() const { return *font_; }
    GlyphAtlas& atlas() { return atlas_; }
    SdlGlyphImages& images() { return images_; }

private:
    SdlText(std::shared_ptr<TtfFont> font, const IInlineImages* images);

    std::shared_ptr<TtfFont> font_;
    std::shared_ptr<const SdlGlyphMetrics> metrics_;
    GlyphAtlas atlas_;
    SdlGlyphImages images_;
};

}  // namespace eng::sdl
