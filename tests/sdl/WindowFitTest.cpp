/*
 * Checks how a window size is turned into a canvas, how points cross between the two, and how
 * insets shrink the usable part. Three parameterised suites each build a fit from a case's window
 * size and compare the result with the numbers in its table. The tables agree with one rule: the
 * scale is the smaller of width / 720 and height / 1280, and the canvas is the window divided by
 * that scale. Window y runs down from the top and canvas y up from the bottom, so heights are
 * flipped on the way.
 */
#include "sdl/WindowFit.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace eng::sdl {
namespace {

// The canvas holds the whole reference and reaches every edge of the window.
struct FitCase {
    const char* name;
    Vec2 output;  // window pixels
    Vec2 canvas;  // canvas pixels
    // Window pixels per canvas pixel. For {768, 1024} the ratios are 768 / 720 = 1.067 and 1024 /
    // 1280 = 0.8; the smaller one wins, so the canvas is 960 x 1280 and grows sideways.
    float scale;
};

class WindowFitSize : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitSize, CanvasExtendsAlongTheSideTheWindowHasToSpare) {
    const FitCase& c = GetParam();
    const WindowFit fit = WindowFit::Fit(c.output);
    EXPECT_NEAR(fit.canvas.x, c.canvas.x, 1e-2f);
    EXPECT_NEAR(fit.canvas.y, c.canvas.y, 1e-2f);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    const Rect viewport = fit.Viewport();
    EXPECT_NEAR(viewport.width, c.output.x, 1e-2f) << "no bars at the sides";
    EXPECT_NEAR(viewport.height, c.output.y, 1e-2f) << "no bars at the top or bottom";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowFitSize,
                         ::testing::Values(FitCase{"NineBySixteen", {540, 960}, {720, 1280}, 0.75f},
                                           FitCase{"NineByNineteenHalf", {540, 1170}, {720, 1560}, 0.75f},
                                           FitCase{"NineByTwenty", {540, 1200}, {720, 1600}, 0.75f},
                                           FitCase{"ThreeByFour", {768, 1024}, {960, 1280}, 0.8f},
                                           FitCase{"Landscape", {1280, 720}, {2275.5557f, 1280}, 0.5625f},
                                           FitCase{"HighDpiPhone", {1080, 2400}, {720, 1600}, 1.5f}),
                         ::test::kCaseName);

struct PointCase {
    const char* name;
    Vec2 output;       // window pixels
    Vec2 windowPixel;  // origin top-left, y down
    // For window {540, 1200} the scale is 0.75 and the canvas 1600 high, so window pixel (270, 0)
    // becomes (270 / 0.75, 1600 - 0) = (360, 1600).
    Vec2 canvas;       // origin bottom-left, y up
};

class WindowFitPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(WindowFitPoint, WindowPixelBecomesACanvasPixel) {
    const PointCase& c = GetParam();
    const WindowFit fit = WindowFit::Fit(c.output);
    const Vec2 p = fit.ToReference(c.windowPixel);
    EXPECT_NEAR(p.x, c.canvas.x, 1e-2f);
    EXPECT_NEAR(p.y, c.canvas.y, 1e-2f);
    const Vec2 back = fit.ToWindow(p);
    // A clamped point no longer knows where it came from, so it cannot be taken back to its window
    // pixel. The clamping case is left out here because its x of 600 exceeds the width of 540.
    if (c.windowPixel.x <= c.output.x && c.windowPixel.y <= c.output.y) {
        EXPECT_NEAR(back.x, c.windowPixel.x, 1e-2f);
        EXPECT_NEAR(back.y, c.windowPixel.y, 1e-2f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowFitPoint,
    ::testing::Values(PointCase{"ReferenceSizeTopLeft", {720, 1280}, {0, 0}, {0, 1280}},
                      PointCase{"ReferenceSizeBottomRight", {720, 1280}, {720, 1280}, {720, 0}},
                      PointCase{"DefaultWindowCentre", {540, 960}, {270, 480}, {360, 640}},
                      PointCase{"TallWindowTopEdgeIsTheCanvasTop", {540, 1200}, {270, 0}, {360, 1600}},
                      PointCase{"TallWindowBottomEdgeIsTheCanvasBottom", {540, 1200}, {270, 1200}, {360, 0}},
                      PointCase{"WideWindowLeftEdgeIsTheCanvasEdge", {1000, 1280}, {0, 640}, {0, 640}},
                      PointCase{"WideWindowRightEdgeIsTheCanvasEdge", {1000, 1280}, {1000, 640}, {1000, 640}},
                      PointCase{"OutsideTheWindowClamps", {540, 960}, {600, -10}, {720, 1280}}),
    ::test::kCaseName);

struct InsetCase {
    const char* name;
    Vec2 output;        // window pixels
    float top, bottom;  // window pixels
    // Insets are divided by the scale: at 0.75 a top of 60 and a bottom of 30 become 80 and 40,
    // leaving y = 40 and height 1600 - 80 - 40 = 1480. Oversized insets stop at the canvas height
    // and give height 0, not a negative one.
    Rect safe;          // canvas pixels
};

class WindowFitSafeArea : public ::testing::TestWithParam<InsetCase> {};

TEST_P(WindowFitSafeArea, InsetsInWindowPixelsLeaveTheCanvasBetweenThem) {
    const InsetCase& c = GetParam();
    const Rect safe = WindowFit::Fit(c.output).SafeArea(c.top, c.bottom);
    EXPECT_NEAR(safe.x, c.safe.x, 1e-2f);
    EXPECT_NEAR(safe.y, c.safe.y, 1e-2f);
    EXPECT_NEAR(safe.width, c.safe.width, 1e-2f);
    EXPECT_NEAR(safe.height, c.safe.height, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Insets, WindowFitSafeArea,
    ::testing::Values(InsetCase{"NoNotch", {540, 1200}, 0, 0, {0, 0, 720, 1600}},
                      InsetCase{"NotchAndGestureBar", {540, 1200}, 60, 30, {0, 40, 720, 1480}},
                      InsetCase{
                          "InsetsLargerThanTheWindowLeaveAnEmptyBand", {540, 960}, 1000, 1000, {0, 1280, 720, 0}}),
    ::test::kCaseName);

}  // namespace
}  // namespace eng::sdl
