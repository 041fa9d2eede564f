/*
 * Builds a video view from an authored template on screens of several shapes and checks the
 * picture buffer it asks the renderer for. Each run fixes the screen, instantiates the view, then
 * reads back the size the renderer recorded. The same texture must reach both the picture and the
 * player on the child node. Destroying the view must release the buffer.
 */
#include "ui/VideoScaleImage.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/GameComponents.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"
#include "support/RecordingRenderer.h"
#include "support/TestSupport.h"
#include "ui/TemplateUtils.h"

namespace {

using ::test::PrintTo;
using Size = test::RecordingRenderer::Size;

// A video view as content authors it: the picture (tinted red by its author)
// and the player on a child.
constexpr const char* kVideoView = R"({"name": "VideoView", "components": [{"type": "Canvas"},
    {"type": "VideoScaleImage", "rawImagePath": "Screen", "videoPlayerPath": "Screen"}],
  "children": [{"name": "Screen", "components": [{"type": "RectTransform"},
    {"type": "RawImage", "color": {"r": 1, "g": 0, "b": 0, "a": 1}},
    {"type": "VideoPlayer", "clip": "intro", "frameRate": 10}]}]})";

// Pairs a device screen with the one buffer size expected for it.
struct ScreenCase {
    const char* name;
    eng::Vec2 screen;
    Size buffer;
};

class VideoScaleImageTest : public test::RuntimeTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    VideoScaleImageTest() {
        wg::RegisterGameComponents(runtime().components());
        runtime().assets().AddVirtual("UI/VideoView", kVideoView);
        runtime().render().Install(&renderer_);
    }

    test::RecordingRenderer renderer_;
};

TEST_P(VideoScaleImageTest, PictureBufferHasTheCaptureSizeAndIsShownInWhiteWithThePlayerDrawingIntoIt) {
    runtime().SetDevice(std::make_unique<uitest::FixedScreen>(GetParam().screen));
    eng::GameObject* view = wg::InstantiateNow("UI/VideoView", nullptr);
    ASSERT_NE(view, nullptr);

    // Comparing the whole list also proves that one buffer was created, not several.
    ASSERT_EQ(renderer_.created, (std::vector<Size>{GetParam().buffer}));
    const eng::GameObject& screen = *view->Find("Screen");
    const auto& image = *screen.GetComponent<eng::ui::RawImage>();
    EXPECT_EQ(image.texture().value, 1u);
    // The template tints the picture red, so white here means the authored tint was replaced.
    EXPECT_EQ(image.color(), eng::Color::White());
    EXPECT_EQ(screen.GetComponent<eng::render::VideoPlayer>()->targetTexture().value, 1u);

    eng::Destroy(*view);
    // The release is checked a frame after Destroy.
    Frames(1);
    EXPECT_TRUE(renderer_.live.empty()) << "the buffer goes with the view";
}

// The buffer keeps the screen's shape and is at least 720 wide and 1280 high. For 1080x2400, a
// height of 1280 would give a width of 576, so the width is held at 720 and the height becomes
// 1600. For 2400x1080 the height is held, and 2400 * 1280 / 1080 = 2844.4 rounds up to 2845.
INSTANTIATE_TEST_SUITE_P(Screens, VideoScaleImageTest,
                         ::testing::Values(ScreenCase{"ReferenceShape", {1080, 1920}, {720, 1280}},
                                           ScreenCase{"TallPhoneGetsATallerBuffer", {1080, 2400}, {720, 1600}},
                                           ScreenCase{"TabletGetsAWiderBuffer", {1536, 2048}, {960, 1280}},
                                           ScreenCase{"LandscapeRoundsTheWidthUp", {2400, 1080}, {2845, 1280}}),
                         test::kCaseName);

}  // namespace
