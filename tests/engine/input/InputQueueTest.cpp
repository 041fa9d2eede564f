/*
 * Checks how key states become a steering vector and how long queued input lives across frames.
 * The steering cases call SteeringFromKeys on its own, while the frame test drives a whole
 * runtime: one hook posts input during a frame and another reads it back later in that same frame.
 */
#include "engine/input/InputQueue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/CaseName.h"
#include "support/TestSupport.h"

namespace eng {
namespace {

using ::test::PrintTo;

// The y axis points up, so the up key is expected as +1 and the left key as -1 on x.
struct KeysCase {
    const char* name;
    bool up, down, left, right;
    Vec2 direction;
};

class SteeringTest : public ::testing::TestWithParam<KeysCase> {};

TEST_P(SteeringTest, HeldKeysGiveAUnitDirectionOrNone) {
    const KeysCase& c = GetParam();
    const Vec2 d = SteeringFromKeys(c.up, c.down, c.left, c.right);
    EXPECT_NEAR(d.x, c.direction.x, 1e-5f);
    EXPECT_NEAR(d.y, c.direction.y, 1e-5f);
}

// A diagonal of (1, 1) scaled to length 1 has both parts at sqrt(0.5), about 0.7071, because 0.5 +
// 0.5 = 1.
const float kDiagonal = std::sqrt(0.5f);
// Opposite keys must cancel before the length is set: up, down and left together give the full
// (-1, 0), not a shortened or slanted vector.
INSTANTIATE_TEST_SUITE_P(
    Keys, SteeringTest,
    ::testing::Values(KeysCase{"NoKeyStands", false, false, false, false, {0.0f, 0.0f}},
                      KeysCase{"UpGoesUp", true, false, false, false, {0.0f, 1.0f}},
                      KeysCase{"LeftGoesLeft", false, false, true, false, {-1.0f, 0.0f}},
                      KeysCase{"UpAndRightGoDiagonally", true, false, false, true, {kDiagonal, kDiagonal}},
                      KeysCase{"DownAndLeftGoDiagonally", false, true, true, false, {-kDiagonal, -kDiagonal}},
                      KeysCase{"UpAndDownCancel", true, true, false, false, {0.0f, 0.0f}},
                      KeysCase{"UpDownAndLeftGoLeft", true, true, true, false, {-1.0f, 0.0f}}),
    ::test::kCaseName);

class InputFrameTest : public test::RuntimeTest {};

TEST_F(InputFrameTest, PointerEventsLastOneFrameWhileSteeringIsHeld) {
    int hookFrame = 0;
    runtime().AddInputHook([&] {
        // The hook runs again in the second frame but posts nothing then, so whatever is seen
        // there was carried over from the first.
        if (++hookFrame == 1) {
            runtime().input().PostPointer({PointerPhase::Down, 0, {10.0f, 20.0f}});
            runtime().input().PostPointer({PointerPhase::Drag, 0, {12.0f, 20.0f}});
            runtime().input().SetSteering({1.0f, 0.0f});
        }
    });
    std::vector<std::size_t> seenPerFrame;
    runtime().AddLateHook([&] { seenPerFrame.push_back(runtime().input().pointerEvents().size()); });
    Frames(2);
    // Two events are seen in the frame that posted them and none in the next, whereas the steering
    // set once still holds after both frames.
    EXPECT_EQ(seenPerFrame, (std::vector<std::size_t>{2, 0}));
    EXPECT_EQ(runtime().input().steering(), (Vec2{1.0f, 0.0f}));
}

}  // namespace
}  // namespace eng
