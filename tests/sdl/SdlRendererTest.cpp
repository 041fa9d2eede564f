/*
 * Draws small lists with the real SDL renderer in a window without a display and checks single
 * pixels of the result. Each check goes through Draw, which submits a list, saves the frame as a
 * PNG and reads back the pixel under a canvas point. The tests cover sprite looks, layering,
 * captures of the camera, render textures and the rebuilding of textures.
 */
#include "sdl/SdlRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sdl/SdlTestEnvironment.h"
#include "support/CaseName.h"
#include "support/TempDirectory.h"

namespace eng::sdl {
namespace {

// Blue shares no channel with the red sprite, so a single colour channel tells whether the sprite
// or the background was drawn.
constexpr Color kClear{0.0f, 0.0f, 1.0f, 1.0f};

// A 360 x 640 window (half the canvas) drawing a catalogue of one red square.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = test::OpenHalfSizeWindow();
        ASSERT_NE(window_, nullptr);
        test::AddArt(
            catalogue_,
            R"({"sprites": [{"id": "box", "size": [100, 100], "shapes": [{"rect": [0, 0, 100, 100], "fill": "#FF0000"}]}]})");
        renderer_ = std::make_unique<SdlRenderer>(*window_, catalogue_);
    }
    // The renderer draws into the window and has to be destroyed before it.
    void TearDown() override {
        renderer_.reset();
        window_.reset();
    }

    // A 100-pixel box centred on the canvas, with these looks.
    render::DrawItem Box(float hitFlash, float dissolve) const {
        render::DrawItem item;
        item.layer = render::SortingLayer::Entities;
        item.sprite = catalogue_.Find("box");
        item.corners = render::QuadOf({310.0f, 590.0f, 100.0f, 100.0f});
        item.hitFlash = hitFlash;
        item.dissolve = dissolve;
        return item;
    }

    // The window pixel at a canvas point after drawing `list`.
    SDL_Color Draw(const render::DrawList& list, Vec2 canvasPoint) {
        const std::string path = dir_.File("frame.png");
        // The request comes first because the screenshot is taken by the Submit that follows it.
        renderer_->RequestScreenshot(path);
        renderer_->Submit(list, kClear);
        EXPECT_TRUE(renderer_->screenshotResult().value_or(false));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        EXPECT_NE(loaded, nullptr);
        // In RGBA32 the bytes lie in the order red, green, blue, alpha on every machine, so the
        // four reads below need no shifts.
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const int x = static_cast<int>(canvasPoint.x / 2.0f);
        // The canvas has y up and the image has y down, at half the size: canvas point (360, 640)
        // is image pixel (180, 320), and a point at y = 50 is in row 615.
        const int y = static_cast<int>((1280.0f - canvasPoint.y) / 2.0f);
        // Rows are stepped by pitch, since a surface may have padding at the end of a row.
        const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        const SDL_Color c{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(image);
        return c;
    }

    eng::test::TempDirectory dir_;
    render::SpriteCatalogue catalogue_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlRenderer> renderer_;
};

struct LookCase {
    const char* name;
    float hitFlash;
    float dissolve;
    SDL_Color centre;
};

// Adding the parameter interface to the plain fixture gives the table the same set-up and helpers
// as the other tests.
class SdlRendererLookTest : public SdlRendererTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(SdlRendererLookTest, HitFlashWhitensAndDissolveRemovesTheSprite) {
    render::DrawList list;
    list.AddWorld(Box(GetParam().hitFlash, GetParam().dissolve));
    const SDL_Color c = Draw(list, {360.0f, 640.0f});
    const SDL_Color& want = GetParam().centre;
    EXPECT_NEAR(c.r, want.r, 4);
    EXPECT_NEAR(c.g, want.g, 4);
    EXPECT_NEAR(c.b, want.b, 4);
}

// A flash blends the sprite towards white, so half of it lifts green and blue from 0 to about 128.
// A full dissolve shows the blue clear colour whatever the flash. The alpha value in the table is
// not compared.
INSTANTIATE_TEST_SUITE_P(Looks, SdlRendererLookTest,
                         ::testing::Values(LookCase{"Plain", 0.0f, 0.0f, {255, 0, 0, 255}},
                                           LookCase{"FullFlashIsWhite", 1.0f, 0.0f, {255, 255, 255, 255}},
                                           LookCase{"HalfFlashIsPink", 0.5f, 0.0f, {255, 128, 128, 255}},
                                           LookCase{"FullyDissolvedIsGone", 0.0f, 1.0f, {0, 0, 255, 255}},
                                           LookCase{"GoneEvenWhenFlashing", 1.0f, 1.0f, {0, 0, 255, 255}}),
                         ::test::kCaseName);

TEST_F(SdlRendererTest, ScreenRectsDrawOverTheWorldAndCapturesKeepTheWorld) {
    render::DrawList world;
    world.AddWorld(Box(0.0f, 0.0f));
    world.AddScreenRect(render::QuadOf({0.0f, 0.0f, 720.0f, 100.0f}), {0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_EQ(Draw(world, {360.0f, 50.0f}).g, 255);
    // The capture shows the world drawn just before, so the Draw above has to come first. The
    // lists drawn later do not change it.
    const render::CaptureId capture = renderer_->CaptureMainCamera();
    ASSERT_TRUE(capture.valid());

    render::DrawList fade;
    fade.AddCapture(capture, Color::White());
    EXPECT_EQ(Draw(fade, {360.0f, 640.0f}).r, 255) << "the captured world, box included";
    EXPECT_EQ(Draw(fade, {360.0f, 50.0f}).g, 0) << "screen items are not part of the camera's picture";
    renderer_->ReleaseCapture(capture);
    EXPECT_EQ(Draw(fade, {360.0f, 640.0f}).r, 0) << "a released capture draws nothing";
}

TEST_F(SdlRendererTest, AHalfTransparentFlatRectDimsWhatIsBehindIt) {
    // A panel's backdrop: black at 55 % over the blue clear colour.
    render::DrawList dim;
    dim.AddScreenRect(render::QuadOf({0.0f, 0.0f, 720.0f, 1280.0f}), {0.0f, 0.0f, 0.0f, 0.55f});
    const SDL_Color behind = Draw(dim, {360.0f, 640.0f});
    // Black adds nothing, so what is left is the blue behind it: 255 x 0.45, about 115.
    EXPECT_NEAR(behind.b, 255 * 0.45, 2) << "the scene shows through, dimmed";
}

// The 100 x 100 sprite fills the middle of the 200 x 100 texture, from x = 50 to 150. The quad
// shows it at double size from x = 100, so the square covers 200 to 400: the point at 300 is red,
// 120 is the empty side, and 600 is beyond the quad's edge at 500.
TEST_F(SdlRendererTest, RenderTexturesTakeSpritesAndTheCameraAndDrawOverAScreenQuad) {
    const render::CaptureId video = renderer_->CreateRenderTexture(200, 100);
    ASSERT_TRUE(video.valid());
    renderer_->DrawSpriteInto(video, catalogue_.Find("box"));
    render::DrawList element;
    element.AddCapture(video, render::QuadOf({100.0f, 100.0f, 400.0f, 200.0f}), Color::White());
    EXPECT_EQ(Draw(element, {300.0f, 200.0f}).r, 255) << "the square sprite, fitted in the middle";
    EXPECT_EQ(Draw(element, {120.0f, 200.0f}).b, 255) << "beside the fitted square the picture is clear";
    EXPECT_EQ(Draw(element, {600.0f, 200.0f}).b, 255) << "nothing outside the quad";

    render::DrawList world;
    world.AddWorld(Box(0.0f, 0.0f));
    // The returned colour does not matter here; this draw gives the camera a picture to copy.
    Draw(world, {360.0f, 640.0f});
    // The texture is taller than the quad it is shown in, so the check uses the centre, where the
    // box lies.
    const render::CaptureId fade = renderer_->CreateRenderTexture(720, 1560);
    renderer_->CaptureMainCameraInto(fade);
    render::DrawList shown;
    shown.AddCapture(fade, render::QuadOf({0.0f, 0.0f, 720.0f, 1280.0f}), Color::White());
    EXPECT_EQ(Draw(shown, {360.0f, 640.0f}).r, 255) << "the world's box, from the camera";
    renderer_->ReleaseCapture(video);
    renderer_->ReleaseCapture(fade);
}

// The catalogue is filled only in SetUp and the renderer stays the same object, so the rebuild has
// to restore the sprite without help from the caller.
TEST_F(SdlRendererTest, TexturesRebuiltAfterADeviceResetStillDraw) {
    renderer_->RebuildTextures();
    render::DrawList list;
    list.AddWorld(Box(0.0f, 0.0f));
    EXPECT_EQ(Draw(list, {360.0f, 640.0f}).r, 255);
}

}  // namespace
}  // namespace eng::sdl
