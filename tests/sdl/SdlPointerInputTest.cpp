/*
 * Feeds hand-made SDL events to the pointer translator and compares the pointer events that come
 * out, in canvas coordinates. The translator remembers the held mouse button and the ids given to
 * fingers, so each result depends on the events before it. Events that mean nothing to the game
 * give no output.
 */
#include "sdl/SdlPointerInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng::sdl {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The event's own button state stays zero, so a drag in these tests can come only from the
// translator's memory of an earlier button press.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y down, unlike the mouse
// events, which use window points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A 540 x 960 window on a screen of twice the pixel density.
class SdlPointerInputTest : public ::testing::Test {
protected:
    std::vector<PointerEvent> Feed(const std::vector<SDL_Event>& events) {
        std::vector<PointerEvent> out;
        for (const SDL_Event& e : events) {
            if (auto p = input_.Translate(e, WindowFit::Fit({1080.0f, 1920.0f}), {540.0f, 960.0f})) out.push_back(*p);
        }
        return out;
    }
    SdlPointerInput input_;
};

// The press at (270, 480) doubles to pixel (540, 960), is divided by the fit's scale of 1.5 to
// (360, 640), and the flip of y gives 1280 - 640 = 640. The motions before the press and after the
// release, and the right button, give nothing.
TEST_F(SdlPointerInputTest, MouseIsPointerZeroDraggingOnlyWhileTheLeftButtonIsHeld) {
    const auto events = Feed({MouseMotion(10, 10), MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480), MouseMotion(270, 240),
                              MouseButton(SDL_MOUSEBUTTONUP, 270, 240), MouseMotion(0, 0),
                              MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT)});
    const std::vector<PointerEvent> expected{{PointerPhase::Down, 0, {360.0f, 640.0f}},
                                             {PointerPhase::Drag, 0, {360.0f, 960.0f}},
                                             {PointerPhase::Up, 0, {360.0f, 960.0f}}};
    EXPECT_EQ(events, expected) << "window points scale to high-DPI pixels, then to the canvas";
}

// SDL marks mouse events that it makes from touches with SDL_TOUCH_MOUSEID. If they were let
// through, one tap would arrive both as a finger and as pointer 0.
TEST_F(SdlPointerInputTest, MouseEventsMadeUpFromTouchesAreDropped) {
    const auto events =
        Feed({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID),
              MouseMotion(280, 480, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
              MouseButton(SDL_MOUSEBUTTONUP, 270, 480, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(events.size(), 2u) << "the tap arrives once, as a finger";
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_EQ(events[0].pointerId, 1);
    EXPECT_EQ(events[1].phase, PointerPhase::Up);
}

// Finger 500 gets id 1 and 501 gets id 2; when 500 lifts, 502 takes over id 1 while 501 keeps its
// 2. Ids start at 1 because 0 is the mouse. Finger 999 never went down, so its motion is dropped.
TEST_F(SdlPointerInputTest, FingersTakeTheLowestFreeIdAndUnknownFingersAreIgnored) {
    const auto events = Feed({Finger(SDL_FINGERDOWN, 500, 0.0f, 1.0f), Finger(SDL_FINGERDOWN, 501, 1.0f, 0.0f),
                              Finger(SDL_FINGERMOTION, 999, 0.5f, 0.5f), Finger(SDL_FINGERUP, 500, 0.0f, 1.0f),
                              Finger(SDL_FINGERDOWN, 502, 0.25f, 0.75f), Finger(SDL_FINGERMOTION, 501, 0.5f, 0.5f)});
    const std::vector<PointerEvent> expected{{PointerPhase::Down, 1, {0.0f, 0.0f}},
                                             {PointerPhase::Down, 2, {720.0f, 1280.0f}},
                                             {PointerPhase::Up, 1, {0.0f, 0.0f}},
                                             {PointerPhase::Down, 1, {180.0f, 320.0f}},
                                             {PointerPhase::Drag, 2, {360.0f, 640.0f}}};
    EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace eng::sdl
