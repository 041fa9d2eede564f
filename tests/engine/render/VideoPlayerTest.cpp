/*
 * Checks that a VideoPlayer turns elapsed time into a frame number and draws a sprite into its
 * target texture when that frame changes. Sprites named after the clip plus an index serve as the
 * frames, and the RecordingRenderer notes each draw as a texture and sprite pair. Tests set the
 * target before running frames, so the first picture is recorded too.
 */
#include "engine/render/VideoPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/RecordingRenderer.h"
#include "support/TestSupport.h"

namespace eng::render {
namespace {

ArtSprite Frame(std::string id) {
    ArtSprite art;
    art.id = std::move(id);
    art.width = 16;
    art.height = 16;
    return art;
}

// A three-frame clip "flag" at 10 frames a second, at the 1/60 s step.
class VideoPlayerTest : public test::RuntimeTest {
protected:
    VideoPlayerTest() {
        for (const char* id : {"flag_0", "flag_1", "flag_2", "still"}) runtime().render().sprites().Add(Frame(id));
        runtime().render().Install(&renderer_);
    }

    // AddComponent has already run Awake and OnEnable when these fields are set, so the player
    // cannot take its clip or rate from there.
    VideoPlayer& Player(std::string clip) {
        auto& player = scene().CreateObject("Video").AddComponent<VideoPlayer>();
        player.clip = std::move(clip);
        player.frameRate = 10.0f;
        return player;
    }
    // The sprite names drawn into the texture, in order.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> names;
        // Turns the recorded sprite ids back into names, so that a failure prints something
        // readable.
        for (const auto& [texture, sprite] : renderer_.spritesDrawn)
            names.push_back(runtime_->render().sprites().Get(sprite).id);
        return names;
    }

    test::RecordingRenderer renderer_;
};

TEST_F(VideoPlayerTest, FramesFollowTheFrameRateOnUnscaledTimeAndLoop) {
    runtime().time().SetTimeScale(0.0f);  // a paused game does not stop the video
    VideoPlayer& player = Player("flag");
    player.SetTargetTexture(renderer_.CreateRenderTexture(720, 1280));
    Frames(1);
    EXPECT_EQ(player.frame(), 0);
    Frames(6);  // 0.117 s
    EXPECT_EQ(player.frame(), 1);
    Frames(12);  // 0.317 s: past the third frame, round again
    EXPECT_EQ(player.frame(), 0);
    // Nineteen steps give four draws: a step that stays on the same frame does not draw it again.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"flag_0", "flag_1", "flag_2", "flag_0"}))
        << "each frame drawn once, when it comes";
}

TEST_F(VideoPlayerTest, ASpriteWithoutFramesIsAOneFrameVideo) {
    VideoPlayer& player = Player("still");
    player.SetTargetTexture(renderer_.CreateRenderTexture(720, 1280));
    // Half a second is five frame periods at 10 a second, yet the picture stays at 0 and is drawn
    // once.
    Frames(30);
    EXPECT_EQ(player.frame(), 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"still"}));
}

TEST_F(VideoPlayerTest, WithoutATargetTheClipPlaysAndNothingIsDrawn) {
    VideoPlayer& player = Player("flag");
    Frames(7);
    // The clock runs without a target: 7 / 60 s * 10 = 1.17, which is frame 1.
    EXPECT_EQ(player.frame(), 1);
    EXPECT_TRUE(renderer_.spritesDrawn.empty());
}

TEST_F(VideoPlayerTest, UnknownClipIsLoggedAndShowsNothing) {
    LogCapture log;
    VideoPlayer& player = Player("missing");
    player.SetTargetTexture(renderer_.CreateRenderTexture(720, 1280));
    Frames(10);
    // -1 means no frame at all, as distinct from 0, the first one.
    EXPECT_EQ(player.frame(), -1);
    EXPECT_TRUE(renderer_.spritesDrawn.empty());
    EXPECT_TRUE(log.Contains("视频帧不存在 missing"));
}

}  // namespace
}  // namespace eng::render
