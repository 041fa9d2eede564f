#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/text/GlyphMetrics.h"
#include "engine/text/GlyphQuads.h"

namespace {

// Every glyph a 4 x 8 image whose top-left is 8 above the pen; outlines on page 1, the rest on page 0.
class SquareImages : public eng::IGlyphImages {
public:
    std::optional<eng::GlyphImage> Glyph(char32_t codePoint, float, float outline) override {
        if (codePoint == U'?') return std::nullopt;  // not in the font
        return eng::GlyphImage{outline > 0.0f ? 1u : 0u, {0, 0, 1, 1}, {0.0f, -8.0f}, {4.0f, 8.0f}};
    }
    std::optional<eng::GlyphImage> Sprite(std::string_view, float) override {
        return eng::GlyphImage{2u, {0, 0, 1, 1}, {0.0f, -8.0f}, {4.0f, 8.0f}};
    }
};

constexpr eng::Color kGold{1.0f, 0.8f, 0.3f, 0.5f};

std::vector<eng::GlyphQuad> QuadsOf(const char* text, float outlineWidth, const std::array<eng::Vec2, 4>& corners) {
    eng::TextStyle style;
    style.fontSize = 10.0f;
    const eng::TextLayout layout = eng::LayOutText(text, style, {100.0f, 50.0f}, eng::FixedAdvanceGlyphMetrics{});
    eng::TextDrawStyle draw;
    draw.color = kGold;
    draw.outlineWidth = outlineWidth;
    SquareImages images;
    std::vector<eng::GlyphQuad> quads;
    eng::AppendGlyphQuads(layout, draw, corners, {100.0f, 50.0f}, images, quads);
    return quads;
}

// The box at screen x 100..200, y 200..250 (y up).
constexpr std::array<eng::Vec2, 4> kBox{{{100, 200}, {100, 250}, {200, 250}, {200, 200}}};

TEST(GlyphQuads, OutlinesComeFirstAndImagesKeepTheirColoursUnlessTinted) {
    const std::vector<eng::GlyphQuad> quads = QuadsOf("A<sprite name=\"1\"><sprite name=\"2\" tint=1>", 2.0f, kBox);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].page, 1u);  // the outline of "A", under every fill
    EXPECT_EQ(quads[1].page, 0u);
    EXPECT_EQ(quads[1].color, kGold);
    EXPECT_EQ(quads[2].color, (eng::Color{1.0f, 1.0f, 1.0f, kGold.a}));
    EXPECT_EQ(quads[3].color, kGold);
}

TEST(GlyphQuads, MapIntoTheBoxCornersOnScreen) {
    const std::vector<eng::GlyphQuad> quads = QuadsOf("AB", 0.0f, kBox);
    ASSERT_EQ(quads.size(), 2u);
    // Pen of "B" at (5, 10.56) from the top-left; its image spans 8 above it.
    const float top = 250.0f - (10.56f - 8.0f);
    EXPECT_FLOAT_EQ(quads[1].corners[1].x, 105.0f);
    EXPECT_FLOAT_EQ(quads[1].corners[1].y, top);
    EXPECT_FLOAT_EQ(quads[1].corners[3].x, 109.0f);
    EXPECT_FLOAT_EQ(quads[1].corners[3].y, top - 8.0f);
}

TEST(GlyphQuads, MissingGlyphIsLeftOut) { EXPECT_EQ(QuadsOf("A?B", 0.0f, kBox).size(), 2u); }

}  // namespace
