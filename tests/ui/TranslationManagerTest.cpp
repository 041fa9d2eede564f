/*
 * Drives a two-second cross-fade between two captured pictures on a runtime with a fixed frame
 * step, and reads the result from the view node under the manager. A test captures, starts the
 * fade, advances by Seconds and then checks the blend value, the node's visibility and the end
 * callback. The recording renderer supplies the handles and sizes that the capture checks compare,
 * and a second fixture leaves it out to show that the fade does not depend on pictures.
 */
#include "ui/TranslationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"
#include "support/RecordingRenderer.h"
#include "support/TestSupport.h"

namespace {

using ::test::PrintTo;
using wg::TranslationManager;

// The manager under a persistent root, on a tall phone. A sixteenth of a second
// a frame adds up to whole seconds exactly.
class TranslationManagerTest : public test::RuntimeTest {
protected:
    static constexpr float kStep = 0.0625f;

    explicit TranslationManagerTest(bool withRenderer = true) {
        // The runtime held so far is let go before its replacement is built with the fixed step.
        // The manager is created last, once the device and the renderer are in place.
        runtime_.reset();
        eng::RuntimeOptions options;
        options.fixedDeltaTime = kStep;
        runtime_ = std::make_unique<eng::Runtime>(options);
        runtime().SetDevice(std::make_unique<uitest::FixedScreen>(eng::Vec2{1080.0f, 2340.0f}));
        if (withRenderer) runtime().render().Install(&renderer_);
        manager_ = &TranslationManager::CreateIns(scene().CreateObject("GameEntry"));
    }

    TranslationManager& manager() { return *manager_; }
    eng::GameObject* viewNode() { return manager_->gameObject().Find(TranslationManager::kViewName); }
    eng::ui::RawImage& view() { return *viewNode()->GetComponent<eng::ui::RawImage>(); }
    // Half a frame is added before truncating, so a quotient that falls just short of a whole
    // number still rounds to it: 1.0 s gives 16 frames and 0.9375 s gives 15.
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }

    test::RecordingRenderer renderer_;
    TranslationManager* manager_ = nullptr;
    int ends_ = 0;
};

class HeadlessTranslationTest : public TranslationManagerTest {
protected:
    HeadlessTranslationTest() : TranslationManagerTest(/*withRenderer=*/false) {}
};

TEST_F(TranslationManagerTest, BothPicturesAreMadeOnceAtTheCaptureSizeOfTheScreen) {
    manager().CaptureToFirst();
    manager().CaptureToFirst();
    manager().CaptureToSecond();

    using Size = test::RecordingRenderer::Size;
    // Both sides are two thirds of the 1080 by 2340 screen, which keeps its proportions. Three
    // captures, but two pictures created.
    EXPECT_EQ(renderer_.created, (std::vector<Size>{{720, 1560}, {720, 1560}}));
    ASSERT_EQ(renderer_.capturedInto.size(), 3u);
    EXPECT_EQ(renderer_.capturedInto[0], renderer_.capturedInto[1]) << "a new first capture reuses its picture";
    EXPECT_NE(renderer_.capturedInto[2], renderer_.capturedInto[0]);
}

TEST_F(TranslationManagerTest, FadeShowsTheFirstPictureUnderTheSecondAndEndsHiddenAfterTwoSeconds) {
    manager().CaptureToFirst();
    manager().CaptureToSecond();
    manager().ShowTranslation([this] { ++ends_; });

    ASSERT_NE(viewNode(), nullptr);
    EXPECT_TRUE(viewNode()->activeSelf());
    EXPECT_EQ(view().texture(), renderer_.capturedInto[0]);
    EXPECT_EQ(view().blendTexture(), renderer_.capturedInto[1]);
    EXPECT_FLOAT_EQ(view().blend(), 0.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(view().blend(), 0.5f) << "constant speed";
    // Stops at frame 31 of 32, so the next single step is the one that must hide the view and call
    // back.
    Seconds(1.0f - kStep);
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(viewNode()->activeSelf());
    Seconds(kStep);
    EXPECT_FALSE(viewNode()->activeSelf());
    EXPECT_EQ(ends_, 1);
    Seconds(2.0f);
    EXPECT_EQ(ends_, 1) << "the end callback runs once";
}

struct SpeedCase {
    const char* name;
    float timeScale;
    float realSecondsToHalfway;
};

class FadeSpeedTest : public TranslationManagerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(FadeSpeedTest, FadeRunsOnGameTime) {
    runtime().time().SetTimeScale(GetParam().timeScale);
    manager().ShowTranslation();
    // At double speed a frame counts as 0.125 s of game time, so 0.5 real seconds are 8 frames and
    // one game second, half of the fade.
    Seconds(GetParam().realSecondsToHalfway);
    EXPECT_FLOAT_EQ(view().blend(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FadeSpeedTest,
                         ::testing::Values(SpeedCase{"NormalSpeed", 1.0f, 1.0f},
                                           SpeedCase{"DoubleSpeedHalvesTheRealTime", 2.0f, 0.5f}),
                         test::kCaseName);

TEST_F(TranslationManagerTest, SecondFadeEndsTheRunningOneAndStartsOver) {
    int firstEnds = 0;
    manager().ShowTranslation([&firstEnds] { ++firstEnds; });
    Seconds(1.0f);
    // The new child comes after the view node and would be drawn over it. Index 1 below shows that
    // starting a fade moves the view behind it in the order again.
    manager().gameObject().CreateChild("Later");
    manager().ShowTranslation([this] { ++ends_; });

    EXPECT_EQ(firstEnds, 1) << "the cut-short fade still reports its end";
    EXPECT_TRUE(viewNode()->activeSelf());
    EXPECT_EQ(viewNode()->siblingIndex(), 1) << "in front of its siblings";
    EXPECT_FLOAT_EQ(view().blend(), 0.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(view().blend(), 0.5f);
    EXPECT_EQ(ends_, 0);
    Seconds(1.0f);
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_FALSE(viewNode()->activeSelf());
}

TEST_F(TranslationManagerTest, DestroyedManagerReleasesBothPictures) {
    manager().CaptureToFirst();
    eng::Destroy(manager().gameObject());
    Frames(1);
    // Two releases are expected after a single capture, so the pictures are created as a pair and
    // must be released as a pair, including the one never captured into.
    EXPECT_EQ(renderer_.released.size(), 2u);
    EXPECT_TRUE(renderer_.live.empty());
    EXPECT_FALSE(TranslationManager::IsInstance());
}

TEST_F(HeadlessTranslationTest, WithoutPicturesTheFadeStillRunsAndCallsBack) {
    manager().CaptureToFirst();
    manager().CaptureToSecond();
    manager().ShowTranslation([this] { ++ends_; });
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(view().blend(), 0.5f);
    Seconds(1.0f);
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(viewNode()->activeSelf());
    // With no renderer installed the captures produce no picture, and the view's texture handle
    // stays invalid while the blend runs as usual.
    EXPECT_FALSE(view().texture().valid());
}

}  // namespace
