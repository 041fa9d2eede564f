#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/text/GlyphQuads.h"
#include "engine/text/TextLayout.h"
#include "sdl/text/SdlText.h"

namespace {

// Digit images 20 x 40 pixels on sprite atlas page 3.
class DigitImages : public eng::sdl::IInlineImages {
public:
    std::optional<eng::sdl::InlineImage> Find(std::string_view name) const override {
        if (name.size() != 1 || name[0] < '0' || name[0] > '9')
            return std::nullopt;
        return eng::sdl::InlineImage{3, {0.0f, 0.0f, 0.5f, 0.5f}, {20.0f, 40.0f}};
    }
};

class SdlTextTest : public testing::Test {
protected:
    DigitImages digits_;
    std::unique_ptr<eng::sdl::SdlText> text_ = eng::sdl::SdlText::Create(WG_FONT_FILE, &digits_);
};

TEST_F(SdlTextTest, MeasuresWithTheFontAtEverySize) {
    ASSERT_NE(text_, nullptr);
    const eng::IGlyphMetrics& m = *text_->metrics();
    // Ideographs are one em wide in this font; Latin letters narrower.
    EXPECT_FLOAT_EQ(m.Advance(U'荒', 26.0f), 26.0f);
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
    ASSERT_EQ(quads.size(), 6u);
    const float lineTop = 100.0f;
    const float lineBottom = 100.0f - text_->metrics()->LineHeight(30.0f);
    for (const eng::GlyphQuad& q : quads) {
        EXPECT_LE(q.corners[1].y, lineTop);
        EXPECT_GE(q.corners[0].y, lineBottom);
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
    EXPECT_FLOAT_EQ(quads[0].corners[1].y - quads[0].corners[0].y, 30.0f);
    EXPECT_FLOAT_EQ(quads[0].corners[3].x - quads[0].corners[0].x, 15.0f);
}

}  // namespace
