// The screens as the window shows them: a canvas drawn through the runtime's
// UI layer and the SDL renderer with the game font, read back pixel by pixel.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlTestEnvironment.h"
#include "support/TempDirectory.h"
#include "support/TestSupport.h"

namespace eng::sdl {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A half-size window (two canvas pixels a window pixel) over a runtime whose
// catalogue has one white square; the UI measures with the renderer's font.
class SdlUiDrawTest : public ::test::RuntimeTest {
protected:
    void SetUp() override {
        window_ = test::OpenHalfSizeWindow();
        ASSERT_NE(window_, nullptr);
        test::AddArt(
            runtime().render().sprites(),
            R"({"sprites": [{"id": "square", "size": [64, 64], "shapes": [{"rect": [0, 0, 64, 64], "fill": "#FFFFFF"}]}]})");
        renderer_ = std::make_unique<SdlRenderer>(*window_, runtime().render().sprites(), WG_FONT_FILE);
        ASSERT_NE(renderer_->textMetrics(), nullptr);
        runtime().ui().SetTextMetrics(renderer_->textMetrics());
        canvasNode_ = &scene().CreateObject("Canvas");
        canvasNode_->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        runtime().ui().SetTextMetrics(nullptr);
        RuntimeTest::TearDown();
        renderer_.reset();
        window_.reset();
    }

    ui::RectTransform& Element(GameObject& parent, const std::string& name, Rect at) {
        ui::RectTransform& r = ui::CreateElement(parent, name);
        r.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        r.SetPivot({0.0f, 0.0f});
        r.SetAnchoredPosition({at.x, at.y});
        r.SetSizeDelta({at.width, at.height});
        return r;
    }

    // The window's pixels after one drawn frame, on a black world.
    Surface Frame() {
        runtime().render().Install(renderer_.get());
        const std::string path = dir_.File("frame.png");
        renderer_->RequestScreenshot(path);
        runtime().RunFrame();
        runtime().render().Uninstall(renderer_.get());
        EXPECT_TRUE(renderer_->screenshotResult().value_or(false));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        Surface image(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
        return image;
    }
    // Window pixels of the canvas rectangle `area` brighter than the black world.
    static int LitPixels(const SDL_Surface& image, Rect area) {
        int lit = 0;
        for (int y = static_cast<int>((1280.0f - area.yMax()) / 2.0f); y < static_cast<int>((1280.0f - area.y) / 2.0f);
             ++y) {
            for (int x = static_cast<int>(area.x / 2.0f); x < static_cast<int>(area.xMax() / 2.0f); ++x) {
                const auto* p = static_cast<const Uint8*>(image.pixels) + y * image.pitch + x * 4;
                if (p[0] > 96) ++lit;
            }
        }
        return lit;
    }

    eng::test::TempDirectory dir_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    GameObject* canvasNode_ = nullptr;
};

TEST_F(SdlUiDrawTest, TextGlyphsFillTheirBoxAndStopAtTheMaskClip) {
    // The mask covers the left half of a text box that the title fills from edge to edge.
    auto& mask = Element(*canvasNode_, "Mask", {60, 600, 300, 200});
    mask.gameObject().AddComponent<ui::RectMask>();
    auto& label = Element(mask.gameObject(), "Title", {0, 0, 600, 120}).gameObject().AddComponent<ui::Text>();
    label.SetText("荒原守卫荒原守卫");
    label.SetFontSize(72);

    const Surface image = Frame();

    EXPECT_GT(LitPixels(*image, {60, 600, 300, 120}), 500) << "glyphs drawn inside the clip";
    EXPECT_EQ(LitPixels(*image, {362, 600, 298, 120}), 0) << "the masked half of the text stays undrawn";
    EXPECT_EQ(LitPixels(*image, {0, 0, 720, 598}), 0) << "nothing below the box";
    EXPECT_EQ(LitPixels(*image, {0, 722, 720, 558}), 0) << "nothing above it";
}

TEST_F(SdlUiDrawTest, RadialFillLeavesTheUnfilledSectorEmpty) {
    auto& dial = Element(*canvasNode_, "Dial", {160, 440, 400, 400}).gameObject().AddComponent<ui::Image>();
    dial.SetSprite("square");
    dial.SetImageType(ui::ImageType::Filled);
    dial.SetFillMethod(ui::FillMethod::Radial360);
    dial.SetFillAmount(0.25f);  // twelve to three o'clock: the top-right quarter

    const Surface image = Frame();

    EXPECT_GT(LitPixels(*image, {364, 644, 192, 192}), 192 * 192 / 4 * 9 / 10) << "the filled quarter";
    EXPECT_EQ(LitPixels(*image, {160, 440, 196, 400}), 0) << "the left half is unfilled";
    EXPECT_EQ(LitPixels(*image, {364, 440, 196, 196}), 0) << "so is the bottom-right quarter";
}

TEST_F(SdlUiDrawTest, TranslucentFlatColourDimsWhatLiesUnder) {
    // A panel's backdrop: flat black at 55 % over a white screen element.
    auto& under = Element(*canvasNode_, "Under", {160, 440, 400, 400}).gameObject().AddComponent<ui::Image>();
    under.SetSprite("square");
    auto& dim = Element(*canvasNode_, "Backdrop", {0, 0, 720, 1280}).gameObject().AddComponent<ui::Image>();
    dim.SetColor({0.0f, 0.0f, 0.0f, 0.55f});

    const Surface image = Frame();

    const auto* p = static_cast<const Uint8*>(image->pixels) + (1280 - 640) / 2 * image->pitch + 360 / 2 * 4;
    EXPECT_NEAR(p[0], 255 * 0.45, 8) << "the element shows through, dimmed";
}

}  // namespace
}  // namespace eng::sdl
