/*
 * Checks how SDL's application, window, finger and quit events reach the game. Going to the
 * background is delivered while the event is being pushed, whereas coming back is held until a
 * frame runs. Pointer and quit events wait in SDL's queue until Pump reads them.
 */
#include "sdl/SdlEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "sdl/SdlTestEnvironment.h"
#include "support/TestSupport.h"

namespace eng::sdl {
namespace {

struct PauseRecorder : Component {
    std::vector<bool> notices;
    void OnApplicationPause(bool paused) override { notices.push_back(paused); }
};

class SdlEventsTest : public ::test::RuntimeTest {
protected:
    void SetUp() override {
        window_ = test::OpenHalfSizeWindow();
        ASSERT_NE(window_, nullptr);
        events_ = std::make_unique<SdlEvents>(runtime(), *window_, nullptr);
        recorder_ = &scene().CreateObject("Recorder").AddComponent<PauseRecorder>();
    }
    // The events object was built on both the runtime and the window, so it goes first, then the
    // runtime, and the window last. The recorder belongs to the scene and is not freed here.
    void TearDown() override {
        events_.reset();
        RuntimeTest::TearDown();
        window_.reset();
    }
    // Sets the window field for application events as well; those are told apart by their type
    // alone, so the zero has no effect on them.
    static void Push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlEvents> events_;
    PauseRecorder* recorder_ = nullptr;
};

// SDL_PushEvent calls the event filter before it returns, which is why the notice is there without
// a frame. No Pump hook is installed in this test, so the return to the foreground also has to be
// noticed at the push and is then delivered by RunFrame.
TEST_F(SdlEventsTest, GoingToTheBackgroundReachesTheGameWhileTheEventIsSent) {
    Push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_EQ(recorder_->notices, std::vector<bool>{true}) << "no frame ran: the filter delivered it at once";
    Push(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_EQ(recorder_->notices.size(), 1u) << "coming back waits for the next frame";
    runtime().RunFrame();
    EXPECT_EQ(recorder_->notices, (std::vector<bool>{true, false}));
}

// Pause notices follow changes of state: the second minimise in a row adds nothing, and a restore
// counts only after a minimise.
TEST_F(SdlEventsTest, MinimisingIsGoingToTheBackgroundAndRestoringComesBack) {
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(recorder_->notices.empty()) << "restoring a window that was not minimised is nothing";
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(recorder_->notices, std::vector<bool>{true});
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    runtime().RunFrame();
    EXPECT_EQ(recorder_->notices, (std::vector<bool>{true, false}));
}

TEST_F(SdlEventsTest, PumpPostsPointersAndRemembersAQuit) {
    runtime().AddInputHook([this] { events_->Pump(); });
    std::size_t pointers = 0;
    // Counting inside the frame, in the late hook, sees what the input hook's Pump has just
    // posted.
    runtime().AddLateHook([&] { pointers += runtime().input().pointerEvents().size(); });
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 3;
    down.tfinger.x = down.tfinger.y = 0.5f;
    SDL_PushEvent(&down);
    Push(SDL_QUIT);
    runtime().RunFrame();
    EXPECT_EQ(pointers, 1u);
    EXPECT_TRUE(events_->quitRequested());
}

}  // namespace
}  // namespace eng::sdl
