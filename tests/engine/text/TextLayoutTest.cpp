/*
 * Checks where laid-out text places its pens, how it wraps in a box and what size it measures.
 * Each test fills a style, lays out a short string with the shared fixed metrics and compares
 * pens, lines or size with values worked out by hand. The last test measures text without a box or
 * a style.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/GlyphMetrics.h"
#include "engine/text/TextLayout.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;

// Fixed metrics at size 10: CJK 10 wide, others 5; lines 12 apart, baseline 10.56 down.
constexpr float kFontSize = 10.0f;
constexpr float kBaseline = 10.56f;
const eng::FixedAdvanceGlyphMetrics kMetrics;

struct AlignCase {
    const char* name;
    friend void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }
    // Share of the free space put before the text: x from 0 (left) to 1 (right), y from 0 (top) to
    // 1 (bottom).
    eng::Vec2 alignment;
    // Measured from the top-left of the box with y downwards; y is the baseline, not the top of
    // the line.
    eng::Vec2 firstPen;
};

class TextAlignment : public testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, PlacesTheBlockInItsBox) {
    eng::TextStyle style;
    style.fontSize = kFontSize;
    style.alignment = GetParam().alignment;
    const eng::TextLayout layout = eng::LayOutText("荒原", style, {100.0f, 50.0f}, kMetrics);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, GetParam().firstPen.x);
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.y, GetParam().firstPen.y);
    EXPECT_FLOAT_EQ(layout.glyphs[1].pen.x, GetParam().firstPen.x + 10.0f);
}

// Box 100 x 50, text 20 x 12: 80 free across, 38 free down.
INSTANTIATE_TEST_SUITE_P(TextLayout, TextAlignment,
                         testing::Values(AlignCase{"UpperLeft", {0.0f, 0.0f}, {0.0f, kBaseline}},
                                         AlignCase{"MiddleCenter", {0.5f, 0.5f}, {40.0f, 19.0f + kBaseline}},
                                         AlignCase{"LowerRight", {1.0f, 1.0f}, {80.0f, 38.0f + kBaseline}},
                                         AlignCase{"UpperRight", {1.0f, 0.0f}, {80.0f, kBaseline}}),
                         test::kCaseName);

// The lines are 30 and 10 wide, so they start at (100 - 30) / 2 = 35 and (100 - 10) / 2 = 45;
// centring the block as a whole would start both at 35. The newline yields no glyph, which makes 卫
// the fourth one, index 3.
TEST(TextLayout, CentresEachLineOnItsOwn) {
    eng::TextStyle style;
    style.fontSize = kFontSize;
    style.alignment = {0.5f, 0.0f};
    const eng::TextLayout layout = eng::LayOutText("荒原守\n卫", style, {100.0f, 50.0f}, kMetrics);
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, 35.0f);
    EXPECT_FLOAT_EQ(layout.glyphs[3].pen.x, 45.0f);
    EXPECT_FLOAT_EQ(layout.glyphs[3].pen.y, 12.0f + kBaseline);
}

TEST(TextLayout, WrapsAtTheBoxWidthAndSkipsBlankGlyphs) {
    eng::TextStyle style;
    style.fontSize = kFontSize;
    style.wrap = true;
    // 守卫 and the space reach 25, and 荒 would make it 35, so the break comes after the space. The
    // hanging space is left out of the size: 20 wide, two lines of 12 high.
    const eng::TextLayout layout = eng::LayOutText("守卫 荒原", style, {25.0f, 50.0f}, kMetrics);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.glyphs.size(), 4u);  // the space draws nothing
    EXPECT_EQ(layout.size, (eng::Vec2{20.0f, 24.0f}));
}

TEST(TextLayout, HeadlessMeasureUsesTheFixedAdvance) {
    // 4 CJK at 20, a space and "Lv.10" at 10 each.
    EXPECT_EQ(eng::MeasureText("荒原守卫 Lv.10", 20.0f, 0.0f, kMetrics), (eng::Vec2{140.0f, 24.0f}));
    // Broken after the space: "荒原守卫" (80) over "Lv.10" (50).
    EXPECT_EQ(eng::MeasureText("荒原守卫 Lv.10", 20.0f, 100.0f, kMetrics), (eng::Vec2{80.0f, 48.0f}));
    // Digit images measure as the digits they stand for.
    EXPECT_EQ(eng::MeasureText("<sprite name=\"1\"><sprite name=\"0\">", 20.0f, 0.0f, kMetrics),
              (eng::Vec2{20.0f, 24.0f}));
    // Empty text has no line at all, so its height is 0 and not the 24 of a single line.
    EXPECT_EQ(eng::MeasureText("", 20.0f, 0.0f, kMetrics), (eng::Vec2{0.0f, 0.0f}));
}

}  // namespace
