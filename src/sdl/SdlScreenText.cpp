/*
 * Draws one text item per call: its layout comes from layouts_, is turned into glyph quads, and
 * those join the renderer's batch with the other geometry. Inline images sit in the same quad list
 * but take their pages from the sprite atlas. When text_ is empty, texts are skipped.
 */
#include "sdl/SdlScreenText.h"

#include <cmath>

#include "sdl/SdlColor.h"

namespace eng::sdl {

SdlScreenText::SdlScreenText(std::string_view subsetFont, const SdlAtlas& atlas,
                             const render::SpriteCatalogue& catalogue)
    : atlas_(atlas), inlineImages_(atlas, catalogue), text_(SdlText::Create(subsetFont, &inlineImages_)) {}

void SdlScreenText::ReleaseTextures() {
    if (text_) text_->atlas().ReleaseTextures();
}

void SdlScreenText::Draw(const render::DrawList& list, const render::DrawItem& item, const WindowFit& box,
                         SDL_Renderer* renderer, GeometryBatch& batch) {
    if (!text_) return;
    const render::TextRun& run = list.textRun(item);
    // Also keeps the division by boxSize.x below from meeting zero.
    if (run.boxSize.x <= 0.0f || run.boxSize.y <= 0.0f) return;
    const TextLayout& layout = layouts_.Get(list.text(item), run.style, run.boxSize, *text_->metrics());
    // Screen pixels per layout unit: the box's scale (a pulsing button's label grows with it).
    const Vec2 bottom = item.corners[3] - item.corners[0];
    // A box 100 wide whose bottom edge measures 120 gives 1.2; with a box scale of 2 the pixel
    // scale becomes 2.4.
    const float screenPerUnit = std::hypot(bottom.x, bottom.y) / run.boxSize.x;
    text_->images().SetPixelScale(box.scale * screenPerUnit);
    quads_.clear();
    AppendGlyphQuads(layout, run.look, item.corners, run.boxSize, text_->images(), quads_);
    for (const GlyphQuad& quad : quads_) {
        // Page numbers from kInlineImagePage upwards are atlas pages, so kInlineImagePage + 1 is
        // atlas page 1.
        SDL_Texture* page = quad.page < SdlGlyphImages::kInlineImagePage
                                ? text_->atlas().PageTexture(static_cast<int>(quad.page), renderer)
                                : atlas_.Page(static_cast<int>(quad.page - SdlGlyphImages::kInlineImagePage));
        if (page == nullptr) continue;
        batch.Use(page);
        std::array<SDL_FPoint, 4> corners;
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = box.ToWindow(quad.corners[i]);
            corners[i] = {p.x, p.y};
        }
        const SDL_Color c = ToSdl(quad.color, 1.0f);
        batch.AddQuad(corners, {c, c, c, c}, quad.uv);
    }
}

}  // namespace eng::sdl
