#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/text/GlyphQuads.h"
#include "engine/text/TextLayout.h"
#include "sdl/text/SdlText.h"

namespace {

// Digit images 20 x 40 pixels on sprite atlas page 3.
class DigitImages : public eng::sdl::IInlineImages {
public:
    // Only a single digit has an image; other names, the empty one included, give nullopt, which
    // the tests use to show that an unknown sprite leaves no quad.
    std::optional<eng::sdl::InlineImage> Find(std::string_view name) const override {
        if (name.size() != 1 || name[0] < '0' || name[0] > '9') return std::nullopt;
        return eng::sdl::InlineImage{3, {0.0f, 0.0f, 0.5f, 0.5f}, {20.0f, 40.0f}};
    }
};

class SdlTextTest : public testing::Test {
protected:
    // Declared before text_ because Create is handed its address; members are destroyed in reverse
    // order, so the images outlive the text that points to them.
    DigitImages digits_;
    std::unique_ptr<eng::sdl::SdlText> text_ = eng::sdl::SdlText::Create(WG_FONT_FILE, &digits_);
};

TEST_F(SdlTextTest, MeasuresWithTheFontAtEverySize) {
    ASSERT_NE(text_, nullptr);
    const eng::IGlyphMetrics& m = *text_->metrics();
    // Ideographs are one em wide in this font; Latin letters narrower.
    EXPECT_FLOAT_EQ(m.Advance(U'荒', 26.0f), 26.0f);
    // Half of the font size is 13, the width of a digit image at this size, so "i" must be
    // narrower than that.
    EXPECT_LT(m.Advance(U'i', 26.0f), 13.0f);
    EXPECT_FLOAT_EQ(m.Advance(U'a', 52.0f), 2.0f * m.Advance(U'a', 26.0f));
    EXPECT_GT(m.LineHeight(26.0f), m.Baseline(26.0f));
    // Digit images are half as wide as tall, one font size tall.
    EXPECT_FLOAT_EQ(m.SpriteAdvance("7", 26.0f), 13.0f);
}

TEST_F(SdlTextTest, GlyphsOfALineStayInsideTheirLine) {
    ASSERT_NE(text_, nullptr);
    eng::TextStyle style;
    style.fontSize = 30.0f;
    const eng::Vec2 box{300.0f, 100.0f};
    const eng::TextLayout layout = eng::LayOutText("荒原守卫Ag", style, box, *text_->metrics());
    // A box on screen from (0, 0) to (300, 100), y up; drawn at twice the pixels.
    const std::array<eng::Vec2, 4> corners{{{0, 0}, {0, 100}, {300, 100}, {300, 0}}};
    text_->images().SetPixelScale(2.0f);
    std::vector<eng::GlyphQuad> quads;
    eng::AppendGlyphQuads(layout, {}, corners, box, text_->images(), quads);
    // One quad for each of the four ideographs, then "A" at index 4 and "g" at index 5.
    ASSERT_EQ(quads.size(), 6u);
    const float lineTop = 100.0f;
    const float lineBottom = 100.0f - text_->metrics()->LineHeight(30.0f);
    for (const eng::GlyphQuad& q : quads) {
        // Corners run from bottom left to top left, top right and bottom right, as in the box
        // above, so corner 1 holds the top edge and corner 0 the bottom one.
        EXPECT_LE(q.corners[1].y, lineTop);
        EXPECT_GE(q.corners[0].y, lineBottom);
        // Pages below this number belong to the glyph atlas; from it upwards they stand for sprite
        // atlas pages, so inline page 3 is kInlineImagePage + 3.
        EXPECT_LT(q.page, eng::sdl::SdlGlyphImages::kInlineImagePage);
    }
    // "A" ends on the baseline.
    EXPECT_NEAR(quads[4].corners[0].y, lineTop - text_->metrics()->Baseline(30.0f), 0.5f);
}

TEST_F(SdlTextTest, DigitImagesStandOnTheBaselineFromTheSpriteAtlas) {
    ASSERT_NE(text_, nullptr);
    eng::TextStyle style;
    style.fontSize = 30.0f;
    const eng::Vec2 box{300.0f, 100.0f};
    const eng::TextLayout layout =
        eng::LayOutText("<sprite name=\"1\"><sprite name=\"x\">", style, box, *text_->metrics());
    const std::array<eng::Vec2, 4> corners{{{0, 0}, {0, 100}, {300, 100}, {300, 0}}};
    std::vector<eng::GlyphQuad> quads;
    eng::AppendGlyphQuads(layout, {}, corners, box, text_->images(), quads);
    ASSERT_EQ(quads.size(), 1u);  // no image is named "x"
    EXPECT_EQ(quads[0].page, eng::sdl::SdlGlyphImages::kInlineImagePage + 3);
    EXPECT_FLOAT_EQ(quads[0].corners[0].y, 100.0f - text_->metrics()->Baseline(30.0f));
    // The 20 x 40 image is scaled to one font size in height, 30, which makes it 30 * 20 / 40 = 15
    // wide.
    EXPECT_FLOAT_EQ(quads[0].corners[1].y - quads[0].corners[0].y, 30.0f);
    EXPECT_FLOAT_EQ(quads[0].corners[3].x - quads[0].corners[0].x, 15.0f);
}

// Draws the quads of "一" into a 64 x 64 software target through SDL_RenderGeometry
// and answers the rows and columns that received ink.
TEST_F(SdlTextTest, DrawnQuadsPaintTheGlyphWhereTheLayoutPutIt) {
    ASSERT_NE(text_, nullptr);
    eng::TextStyle style;
    style.fontSize = 48.0f;
    style.alignment = {0.5f, 0.5f};
    const eng::Vec2 box{64.0f, 64.0f};
    const eng::TextLayout layout = eng::LayOutText("一", style, box, *text_->metrics());
    const std::array<eng::Vec2, 4> corners{{{0, 0}, {0, 64}, {64, 64}, {64, 0}}};
    std::vector<eng::GlyphQuad> quads;
    eng::AppendGlyphQuads(layout, {}, corners, box, text_->images(), quads);
    ASSERT_EQ(quads.size(), 1u);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const eng::GlyphQuad& q = quads[0];
    // The order must match the quad's corners: bottom left, top left, top right, bottom right. uv
    // holds left, top, right and bottom, so the first corner takes uv[0] and uv[3].
    const std::array<SDL_FPoint, 4> uv{SDL_FPoint{q.uv[0], q.uv[3]}, SDL_FPoint{q.uv[0], q.uv[1]},
                                       SDL_FPoint{q.uv[2], q.uv[1]}, SDL_FPoint{q.uv[2], q.uv[3]}};
    std::array<SDL_Vertex, 4> vertices;
    for (int i = 0; i < 4; ++i) {
        // Flips y for the renderer: a corner at height 40 lands on row 64 - 40 = 24. White
        // vertices leave the glyph's own colour unchanged.
        vertices[i] = {{q.corners[i].x, 64.0f - q.corners[i].y}, {255, 255, 255, 255}, uv[i]};
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2 cover the quad.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, text_->atlas().PageTexture(static_cast<int>(q.page), renderer), vertices.data(), 4,
                       indices, 6);
    SDL_RenderPresent(renderer);

    // The bounds start inside out so that the first inked pixel sets all four. If nothing is
    // drawn, right - left stays at -65 and the width check fails.
    int top = 64, bottom = -1, left = 64, right = -1;
    const auto* bytes = static_cast<const std::uint8_t*>(target->pixels);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Reads the red byte: the target starts at zero and the glyph is white, so 128 keeps
            // solid ink and drops the faint edge pixels.
            if (bytes[y * target->pitch + x * 4] < 128) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // The textures belong to the renderer, so the atlas must let go of them before the renderer is
    // destroyed.
    text_->atlas().ReleaseTextures();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    // One flat stroke nearly a font size wide, across the middle of the box.
    EXPECT_GT(right - left, 36);
    EXPECT_LT(bottom - top, 8);
    // The stroke's middle row may lie from 24 to 40, as the glyph's ink need not be centred
    // exactly in its line.
    EXPECT_NEAR((top + bottom) / 2.0f, 32.0f, 8.0f);
}

}  // namespace
