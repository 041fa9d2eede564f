#pragma once
// Draws the draw list's text items with the game font at window resolution:
// each text box is laid out in reference pixels (cached while it stays the
// same), its glyphs rasterised at the window's pixels per reference pixel so
// they stay sharp on high-DPI screens, and the glyph quads go into the shared
// geometry batch, which breaks only where the page changes (glyph atlas pages,
// or the sprite atlas for inline images).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/text/GlyphQuads.h"
#include "engine/text/TextLayoutCache.h"
#include "sdl/GeometryBatch.h"
#include "sdl/SdlAtlas.h"
#include "sdl/SdlAtlasImages.h"
#include "sdl/WindowFit.h"
#include "sdl/text/SdlText.h"

namespace eng::sdl {

class SdlScreenText {
public:
    // Opens the font (see SdlText::Create); without one, texts are not drawn.
    SdlScreenText(std::string_view subsetFont, const SdlAtlas& atlas, const render::SpriteCatalogue& catalogue);

    // The font's metrics, for the UI to measure with; null without a font.
    std::shared_ptr<const IGlyphMetrics> metrics() const { return text_ ? text_->metrics() : nullptr; }

    void Draw(const render::DrawList& list, const render::DrawItem& item, const WindowFit& box, SDL_Renderer* renderer,
              GeometryBatch& batch);
    void EndFrame() { layouts_.EndFrame(); }
    // After a render-device reset.
    void ReleaseTextures();

private:
    const SdlAtlas& atlas_;
    SdlAtlasImages inlineImages_;
    std::unique_ptr<SdlText> text_;  // after inlineImages_, which it points to
    TextLayoutCache layouts_;
    std::vector<GlyphQuad> quads_;
};

}  // namespace eng::sdl
