/*
 * Drives the on-screen joystick with simulated touches and held keys, and checks the headings it
 * broadcasts along with where its base, knob and arrow end up. The fixture builds the joystick
 * from an in-memory template and collects each broadcast heading in a list. Touch tests read the
 * joystick right after an input, while held keys take effect when a frame runs. Positions on
 * elements are current only after a layout pass, so tests call Layout before asking whether an
 * element lies under a point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/GameComponents.h"
#include "battle/JoystickControl.h"
#include "engine/assets/Template.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiFixture.h"
#include "framework/JoystickEvent.h"
#include "support/CaseName.h"

namespace {

using eng::Vec2;

// The lower half of the screen steers; the base rests at (360, 200).
constexpr const char* kJoystick = R"({
  "name": "Joystick",
  "components": [
    {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 0.5}, "sizeDelta": {"x": 0, "y": 0}},
    {"type": "Image", "color": {"r": 0, "g": 0, "b": 0, "a": 0}},
    {"type": "JoystickControl", "inputBgPath": "Bg", "dragItemPath": "Bg/Knob", "dirTransformPath": "Bg/Arrow",
     "maxLength": 100}
  ],
  "children": [
    {"name": "Bg", "components": [
      {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
       "anchoredPosition": {"x": 360, "y": 200}, "sizeDelta": {"x": 240, "y": 240}}],
     "children": [
      {"name": "Knob", "components": [{"type": "RectTransform", "sizeDelta": {"x": 80, "y": 80}}]},
      {"name": "Arrow", "components": [{"type": "RectTransform", "sizeDelta": {"x": 40, "y": 40}}]}]}]
})";

class JoystickControlTest : public uitest::UiTest {
protected:
    // The component types are registered before the template is instantiated, because the template
    // names JoystickControl by its type. The closing layout pass gives the elements their
    // rectangles before the first press.
    JoystickControlTest() {
        wg::RegisterGameComponents(runtime().components());
        root = &eng::Instantiate(*eng::Template::Decode(kJoystick, "test/Joystick"), canvasNode);
        joystick = root->GetComponent<wg::JoystickControl>();
        listening =
            wg::JoystickEvent::OnChangeVelocityDirection().Subscribe([this](Vec2 dir) { heard.push_back(dir); });
        Layout();
    }

    // The path must lead to an existing element with a RectTransform, as neither lookup is
    // checked.
    eng::ui::RectTransform& Element(const char* path) {
        return *root->Find(path)->GetComponent<eng::ui::RectTransform>();
    }
    // Compares each axis with a small tolerance, since normalised headings are not exact in
    // floating point.
    static void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }

    eng::GameObject* root = nullptr;
    wg::JoystickControl* joystick = nullptr;
    std::vector<Vec2> heard;
    eng::Subscription listening;
};

// The heading is a unit vector whatever the drag length, so one pixel steers at full strength. The
// knob moves by the real distance, here 1 unit.
TEST_F(JoystickControlTest, BaseAppearsUnderTheFingerAndAOnePixelDragIsAFullHeading) {
    ASSERT_NE(joystick, nullptr);
    EXPECT_FALSE(Element("Bg").gameObject().activeSelf()) << "hidden until pressed";
    Down({500, 300});
    // The press moves the base, and its rectangle follows at the next layout.
    Layout();
    EXPECT_TRUE(Element("Bg").gameObject().activeSelf());
    EXPECT_TRUE(Element("Bg").ContainsScreenPoint({500, 300}));
    Drag({501, 300});
    ExpectNear(joystick->GetCurVelocityDirection(), {1, 0});
    ExpectNear(Element("Bg/Knob").anchoredPosition(), {1, 0});
    EXPECT_NEAR(Element("Bg/Arrow").transform().localRotation(), -90.0f, 1e-3f) << "right is a quarter turn clockwise";
    // The press itself broadcasts a zero heading, then the drag broadcasts the first real one.
    ASSERT_EQ(heard.size(), 2u);
    ExpectNear(heard[0], {0, 0});
    ExpectNear(heard[1], {1, 0});
}

// The drag is (-180, 240), which is 300 long against a limit of 100. Its direction is (-0.6, 0.8),
// so the knob stops at (-60, 80), exactly 100 from the centre.
TEST_F(JoystickControlTest, FarDragKeepsTheKnobOnTheRimAndTheHeadingUnit) {
    Down({300, 300});
    Drag({300 - 3 * 60, 300 + 3 * 80});  // 3 x maxLength away, up and to the left
    ExpectNear(joystick->GetCurVelocityDirection(), {-0.6f, 0.8f});
    ExpectNear(Element("Bg/Knob").anchoredPosition(), {-60, 80});
    // The arrow points up at 0 degrees and turns counterclockwise for positive angles, so up and
    // left gives about 36.87. The factor turns radians into degrees.
    EXPECT_NEAR(Element("Bg/Arrow").transform().localRotation(), std::atan2(0.6f, 0.8f) * 57.29578f, 1e-3f);
}

// The last finger to go down owns the joystick. Moves and releases of the earlier finger must
// change nothing, or lifting it would stop the hero while the second finger still steers.
TEST_F(JoystickControlTest, SecondFingerTakesOverAndTheFirstFingersReleaseIsIgnored) {
    Down({200, 300}, 1);
    Drag({260, 300}, 1);
    Down({500, 200}, 2);
    ExpectNear(joystick->GetCurVelocityDirection(), {0, 0});  // restarted at the new finger
    Drag({200, 400}, 1);
    ExpectNear(joystick->GetCurVelocityDirection(), {0, 0});  // the old finger no longer steers
    Up({200, 400}, 1);
    EXPECT_TRUE(joystick->inPress());
    // Straight up from (500, 200), where the second finger landed. Measured from the first
    // finger's start, the heading would point mostly right.
    Drag({500, 260}, 2);
    ExpectNear(joystick->GetCurVelocityDirection(), {0, 1});
}

TEST_F(JoystickControlTest, ReleaseSendsZeroAndPutsTheBaseBackHidden) {
    Down({500, 300});
    Drag({500, 250});
    // Drops the headings of the press and the drag so that just the release is counted.
    heard.clear();
    Up({500, 250});
    ASSERT_EQ(heard.size(), 1u);
    ExpectNear(heard[0], {0, 0});
    EXPECT_FALSE(Element("Bg").gameObject().activeSelf());
    // The press had moved the base to the finger, so this shows the return to its resting place.
    ExpectNear(Element("Bg").anchoredPosition(), {360, 200});
    ExpectNear(Element("Bg/Knob").anchoredPosition(), {0, 0});
}

// The three are the zero from the press and two equal headings to the right: finger drags are not
// filtered for repeats, unlike held keys.
TEST_F(JoystickControlTest, EveryDragRaisesTheHeadingEvenWhenUnchanged) {
    Down({500, 300});
    Drag({520, 300});
    Drag({540, 300});
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace

namespace {

// Touches arrive in screen pixels, but the knob is placed in canvas units, so the distance has to
// be divided by the canvas scale of 2. The resulting 75 is below the limit of 100, so clamping
// plays no part.
TEST_F(JoystickControlTest, KnobFollowsTheFingerInCanvasUnitsOnAScaledScreen) {
    SetScreen({1440, 2560});  // twice the reference resolution
    Layout();
    Down({1000, 600});
    Drag({1150, 600});  // 150 screen pixels = 75 canvas units
    ExpectNear(Element("Bg/Knob").anchoredPosition(), {75, 0});
    Layout();
    EXPECT_TRUE(Element("Bg/Knob").ContainsScreenPoint({1150, 600})) << "the knob stays under the finger";
}

}  // namespace

namespace {

using ::test::PrintTo;

// One input of a keyboard steering case: the held keys' heading, or the
// joystick's finger going down, moving or lifting, or the end of a frame.
struct Input {
    enum Kind { Keys, Down, Drag, Up, Frame } kind;
    Vec2 at;
};
constexpr Input Keys(Vec2 heading) { return {Input::Keys, heading}; }
// The default point suits presses and lifts. A drag to (500, 400) from it is a heading straight
// up.
constexpr Input Finger(Input::Kind kind, Vec2 at = {500, 300}) { return {kind, at}; }
constexpr Input kFrame{Input::Frame, {}};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kUp{0, 1};

struct KeyCase {
    const char* name;
    std::vector<Input> inputs;
    std::vector<Vec2> heard;  // every heading broadcast, in order
    float arrowDegrees;       // where the arrow points at the end
};
// Lets googletest print a failing case by its name.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Plays a list of inputs on the same joystick, so that keys and fingers can be mixed in a chosen
// order.
class JoystickKeyboardTest : public JoystickControlTest, public testing::WithParamInterface<KeyCase> {
protected:
    void Apply(const Input& input) {
        switch (input.kind) {
            // Just stores the held heading; the joystick reacts to it in a later Frame input.
            case Input::Keys: runtime().input().SetSteering(input.at); break;
            case Input::Down: JoystickControlTest::Down(input.at); break;
            case Input::Drag: JoystickControlTest::Drag(input.at); break;
            case Input::Up: JoystickControlTest::Up(input.at); break;
            case Input::Frame: Frames(1); break;
        }
    }
};

// Compares the full list of broadcasts, so a repeated or missing heading fails even when the final
// direction is right. The size check comes first because the loop indexes both lists.
TEST_P(JoystickKeyboardTest, KeysSteerWhileNoFingerHoldsTheJoystick) {
    for (const Input& input : GetParam().inputs) Apply(input);
    ASSERT_EQ(heard.size(), GetParam().heard.size()) << testing::PrintToString(heard);
    for (std::size_t i = 0; i < heard.size(); ++i) ExpectNear(heard[i], GetParam().heard[i]);
    EXPECT_NEAR(Element("Bg/Arrow").transform().localRotation(), GetParam().arrowDegrees, 1e-3f);
    EXPECT_EQ(Element("Bg").gameObject().activeSelf(), joystick->inPress()) << "only a finger shows the base";
}

const Vec2 kUpLeft = Vec2{-1, 1}.Normalized();

// Held keys broadcast when their heading changes, not on each frame. A finger adds one zero when
// pressed and one when lifted. Keys still held then broadcast again, even if the whole tap fits
// between two frames, so the lift itself must make the joystick forget what the keys last sent. A
// zero heading does not turn the arrow, which is why it stays at -90 after a stop.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickKeyboardTest,
    testing::Values(KeyCase{"HeldKeysSendTheirHeadingOnce", {Keys(kUpLeft), kFrame, kFrame, kFrame}, {kUpLeft}, 45.0f},
                    KeyCase{"ReleasedKeysSendOneZeroAndLeaveTheArrow",
                            {Keys(kRight), kFrame, Keys({}), kFrame, kFrame},
                            {kRight, {}},
                            -90.0f},
                    KeyCase{
                        "KeysAreIgnoredWhileAFingerHolds",
                        {Finger(Input::Down), Finger(Input::Drag, {500, 400}), kFrame, Keys(kRight), kFrame, kFrame},
                        {{}, kUp},
                        0.0f},
                    KeyCase{"AFingerTakesOverFromHeldKeys",
                            {Keys(kRight), kFrame, Finger(Input::Down), Finger(Input::Drag, {500, 400}), kFrame},
                            {kRight, {}, kUp},
                            0.0f},
                    KeyCase{"KeysStillHeldSteerAgainWhenTheFingerLifts",
                            {Keys(kRight), kFrame, Finger(Input::Down), kFrame, Finger(Input::Up), kFrame, kFrame},
                            {kRight, {}, {}, kRight},
                            -90.0f},
                    KeyCase{"KeysStillHeldSteerAgainAfterATapWithinOneFrame",
                            {Keys(kRight), kFrame, Finger(Input::Down), Finger(Input::Up), kFrame},
                            {kRight, {}, {}, kRight},
                            -90.0f},
                    KeyCase{"KeysReleasedUnderTheFingerSendNothingMoreWhenItLifts",
                            {Keys(kRight), kFrame, Finger(Input::Down), Keys({}), kFrame, Finger(Input::Up), kFrame},
                            {kRight, {}, {}},
                            -90.0f}),
    test::kCaseName);

}  // namespace
