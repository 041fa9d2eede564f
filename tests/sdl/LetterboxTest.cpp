/*
 * Checks how window pixels map to the 720 x 1280 reference canvas when the window has another size
 * or shape. Fit scales the canvas evenly until it just fits and centres it, which leaves bars on
 * two sides. ToReference removes the bar and the scale and flips y; ToWindow goes the other way.
 */
#include "sdl/Letterbox.h"

#include <gtest/gtest.h>

#include <string>

namespace eng::sdl {
namespace {

struct LetterboxCase {
    const char* name;
    Vec2 output;       // window pixels
    Vec2 windowPixel;  // origin top-left, y down
    Vec2 reference;    // origin bottom-left, y up
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, WindowPixelBecomesAReferencePixel) {
    const LetterboxCase& c = GetParam();
    const Letterbox box = Letterbox::Fit(c.output);
    const Vec2 p = box.ToReference(c.windowPixel);
    EXPECT_NEAR(p.x, c.reference.x, 1e-3f);
    EXPECT_NEAR(p.y, c.reference.y, 1e-3f);
}

// The scale is the smaller of width / 720 and height / 1280. For 800 x 640 that is 0.5, so the
// canvas is 360 pixels wide with bars of 220, and x = 400 becomes (400 - 220) / 0.5 = 360. In a
// 1000 x 1280 window the bars are 140 wide, so x = 40 would give -100 and is clamped to 0.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTest,
    ::testing::Values(LetterboxCase{"ReferenceSizeTopLeft", {720, 1280}, {0, 0}, {0, 1280}},
                      LetterboxCase{"ReferenceSizeBottomRight", {720, 1280}, {720, 1280}, {720, 0}},
                      LetterboxCase{"DefaultWindowCentre", {540, 960}, {270, 480}, {360, 640}},
                      LetterboxCase{"DefaultWindowNearTop", {540, 960}, {54, 96}, {72, 1152}},
                      LetterboxCase{"HighDpiDoubled", {1080, 1920}, {1080, 0}, {720, 1280}},
                      LetterboxCase{"WideWindowSideBarLeftEdge", {1000, 1280}, {140, 640}, {0, 640}},
                      LetterboxCase{"WideWindowOnTheBarClamps", {1000, 1280}, {40, 100}, {0, 1180}},
                      LetterboxCase{"WideWindowRightBarClamps", {1000, 1280}, {990, 100}, {720, 1180}},
                      LetterboxCase{"TallWindowTopBarEdge", {720, 1600}, {360, 160}, {360, 1280}},
                      LetterboxCase{"TallWindowBottomBarClamps", {720, 1600}, {360, 1590}, {360, 0}},
                      LetterboxCase{"SmallWideWindowScalesDown", {800, 640}, {400, 320}, {360, 640}}),
    [](const auto& info) { return std::string(info.param.name); });

// The point (100, 200) goes to window pixel (240, 1080): 140 is added for the bar and y is
// flipped. It lies inside the canvas, so clamping plays no part in the way back.
TEST(LetterboxViewportTest, CanvasIsCentredWithEqualBarsAndMapsBack) {
    const Letterbox box = Letterbox::Fit({1000.0f, 1280.0f});
    const Rect viewport = box.Viewport();
    EXPECT_FLOAT_EQ(viewport.x, 140.0f);
    EXPECT_FLOAT_EQ(viewport.width, 720.0f);
    const Vec2 window = box.ToWindow({100.0f, 200.0f});
    const Vec2 back = box.ToReference(window);
    EXPECT_FLOAT_EQ(back.x, 100.0f);
    EXPECT_FLOAT_EQ(back.y, 200.0f);
}

}  // namespace
}  // namespace eng::sdl
