/*
 * Checks which element a pointer hits and which events then reach handlers and buttons. A table of
 * small screens covers the hit order, each probed at one fixed point. The dispatch tests send
 * whole pointer sequences, with ids for several fingers, and look at recorded calls or click
 * counts. A press ties its pointer to the element under it, which keeps receiving that pointer's
 * events until release, and a click also needs the release to land on that element. The last tests
 * cover when in a frame posted input and newly added elements take effect.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"

namespace {

using eng::GameObject;
using eng::Rect;
using eng::Vec2;
using eng::ui::Canvas;
using eng::ui::PointerEventData;

// One row of the hit table: a function that fills the canvas, and the name of the element expected
// under the pointer.
struct HitCase {
    const char* name;
    // Builds the screen under the canvas; the pointer goes down at (50, 50).
    std::function<void(GameObject& canvas)> build;
    // An empty name means that nothing is hit.
    const char* expectedHit;
};

// The using declarations make the fixture's protected helpers public, because the lambdas in the
// table below are not members of the class and call them by its name.
class HitOrder : public uitest::UiTest, public ::testing::WithParamInterface<HitCase> {
public:
    using UiTest::Box;
    using UiTest::Panel;
};

TEST_P(HitOrder, PointerHitsTheTopmostTargetUnderIt) {
    GetParam().build(*canvasNode);
    EXPECT_EQ(HitName({50, 50}), GetParam().expectedHit);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HitOrder,
    ::testing::Values(HitCase{"LaterSiblingIsOnTop",
                              [](GameObject& c) {
                                  HitOrder::Panel(c, "First", {0, 0, 100, 100});
                                  // Same rectangle as the first, so the order among siblings is
                                  // all that decides.
                                  HitOrder::Panel(c, "Second", {0, 0, 100, 100});
                              },
                              "Second"},
                      HitCase{"ChildIsOverItsParent",
                              [](GameObject& c) {
                                  auto& parent = HitOrder::Panel(c, "Parent", {0, 0, 200, 200});
                                  HitOrder::Panel(parent.gameObject(), "Child", {0, 0, 100, 100});
                              },
                              "Child"},
                      HitCase{"MissingTheChildFallsToTheParent",
                              [](GameObject& c) {
                                  auto& parent = HitOrder::Panel(c, "Parent", {0, 0, 200, 200});
                                  // The child covers 100 to 150 on both axes, so the pointer at 50
                                  // misses it and is still inside the parent.
                                  HitOrder::Panel(parent.gameObject(), "Child", {100, 100, 50, 50});
                              },
                              "Parent"},
                      HitCase{"ElementWithoutGraphicIsNotATarget",
                              [](GameObject& c) {
                                  HitOrder::Panel(c, "Back", {0, 0, 100, 100});
                                  // Box, unlike Panel, gives the element no graphic, so it lies on
                                  // top without catching anything.
                                  HitOrder::Box(c, "Bare", {0, 0, 100, 100});
                              },
                              "Back"},
                      HitCase{
                          "TextIsNotATargetByDefault",
                          [](GameObject& c) {
                              HitOrder::Panel(c, "Back", {0, 0, 100, 100});
                              HitOrder::Box(c, "Label", {0, 0, 100, 100}).gameObject().AddComponent<eng::ui::Text>();
                          },
                          "Back"},
                      HitCase{"InactiveElementIsSkipped",
                              [](GameObject& c) {
                                  HitOrder::Panel(c, "Back", {0, 0, 100, 100});
                                  HitOrder::Panel(c, "Hidden", {0, 0, 100, 100}).gameObject().SetActive(false);
                              },
                              "Back"},
                      HitCase{"GroupNotBlockingRaycastsLetsPointersThrough",
                              [](GameObject& c) {
                                  HitOrder::Panel(c, "Back", {0, 0, 100, 100});
                                  auto& toast = HitOrder::Panel(c, "Toast", {0, 0, 100, 100});
                                  // The toast is on top and has an image, so without this setting
                                  // it would be the one hit.
                                  toast.gameObject().AddComponent<eng::ui::CanvasGroup>().SetBlocksRaycasts(false);
                              },
                              "Back"},
                      HitCase{"MaskHidesChildrenOutsideIt",
                              [](GameObject& c) {
                                  HitOrder::Panel(c, "Back", {0, 0, 200, 200});
                                  // The viewport covers y from 100 to 200, so the pointer at y =
                                  // 50 is below it.
                                  auto& viewport = HitOrder::Box(c, "Viewport", {0, 100, 200, 100});
                                  viewport.gameObject().AddComponent<eng::ui::RectMask>();
                                  // An offset of -100 brings the item down to y = 0 on the canvas.
                                  // Its rectangle does contain the pointer, and the mask alone
                                  // keeps it from being hit.
                                  HitOrder::Panel(viewport.gameObject(), "Item", {0, -100, 200, 200});
                              },
                              "Back"},
                      HitCase{"FullyTransparentImageStillCatchesPointers",
                              [](GameObject& c) {
                                  HitOrder::Panel(c, "Back", {0, 0, 100, 100});
                                  auto& area = HitOrder::Panel(c, "TouchArea", {0, 0, 100, 100});
                                  // Alpha is not looked at when hitting, which lets an invisible
                                  // image serve as a touch area, although the draw list leaves
                                  // such a graphic out.
                                  area.gameObject().GetComponent<eng::ui::Image>()->SetColor(eng::Color::Clear());
                              },
                              "TouchArea"},
                      HitCase{"HigherSortingOrderCanvasIsOnTop",
                              [](GameObject& c) {
                                  auto& popupRoot = c.scene().CreateObject("Popups");
                                  popupRoot.AddComponent<Canvas>().SetSortingOrder(10);
                                  HitOrder::Panel(popupRoot, "Popup", {0, 0, 100, 100});
                                  c.GetComponent<Canvas>()->SetSortingOrder(0);
                                  // Added after the popup, so going by creation order would choose
                                  // this one; the canvases' sorting order has to win.
                                  HitOrder::Panel(c, "Lobby", {0, 0, 100, 100});
                              },
                              "Popup"},
                      HitCase{"NothingUnderThePointer",
                              [](GameObject& c) {
                                  HitOrder::Panel(c, "Far", {300, 300, 10, 10});
                              },
                              ""}),
    test::kCaseName);

// A non-widget consumer, like the joystick area: records what reaches it.
class TouchArea : public eng::Component, public eng::ui::IPointerPressHandler, public eng::ui::IPointerDragHandler {
public:
    std::vector<std::string> calls;
    void OnPointerDown(const PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(const PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(const PointerEventData& d) override { Note("begin", d); }
    void OnDrag(const PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Note("end", d); }

private:
    // Writes a call as name, pointer id, @, x position, comma, x movement. A drag by pointer 3 to
    // x = 103 after moving 3 reads "drag3@103,3". Fractions are cut off and y is not recorded.
    void Note(const char* what, const PointerEventData& d) {
        calls.push_back(std::string(what) + std::to_string(d.pointerId) + "@" + std::to_string(int(d.position.x)) +
                        "," + std::to_string(int(d.delta.x)));
    }
};

// Makes buttons that count their clicks and keeps the subscriptions in the fixture, so tests with
// several buttons need not hold them.
class Dispatch : public uitest::UiTest {
protected:
    eng::ui::Button& MakeButton(GameObject& parent, std::string name, Rect at, int* clicks) {
        auto& rect = Panel(parent, std::move(name), at);
        auto& button = rect.gameObject().AddComponent<eng::ui::Button>();
        // The listener stores the pointer itself, so the counter must stay alive for as long as
        // the test sends clicks.
        listening_.push_back(button.onClick().Subscribe([clicks] { ++*clicks; }));
        return button;
    }
    eng::ui::Button& MakeButton(std::string name, Rect at, int* clicks) {
        return MakeButton(*canvasNode, std::move(name), at, clicks);
    }

    std::vector<eng::Subscription> listening_;
};

TEST_F(Dispatch, HandlerAreaGetsDownDragAndUpWithPointerIdFromTheFirstMove) {
    auto& area = Panel("JoystickArea", {0, 0, 360, 640}).gameObject().AddComponent<TouchArea>();

    Down({100, 100}, 3);
    // A move of 3 is enough to start the drag; there is no threshold to pass. Begin and drag are
    // both sent for this first move, with the same position and movement.
    Drag({103, 100}, 3);
    Drag({110, 100}, 3);
    Up({110, 100}, 3);

    // Movement is counted from the previous event, so the second drag shows 110 - 103 = 7 and the
    // release 0. On release the order is up, click, end, and having dragged does not cancel the
    // click, as the pointer is still over the area.
    EXPECT_EQ(area.calls, (std::vector<std::string>{"down3@100,0", "begin3@103,3", "drag3@103,3", "drag3@110,7",
                                                    "up3@110,0", "click3@110,0", "end3@110,0"}));
}

TEST_F(Dispatch, DragKeepsGoingToThePressedHandlerOutsideItsRectangle) {
    auto& area = Panel("JoystickArea", {0, 0, 100, 100}).gameObject().AddComponent<TouchArea>();
    Panel("Other", {200, 0, 100, 100});

    Down({50, 50});
    // The pointer is now over the other panel, yet the events stay with the area that was pressed.
    Drag({250, 50});
    Up({250, 50});

    EXPECT_EQ(area.calls,
              (std::vector<std::string>{"down0@50,0", "begin0@250,200", "drag0@250,200", "up0@250,0", "end0@250,0"}))
        << "released elsewhere: no click";
}

TEST_F(Dispatch, SecondFingerOnAHeldAreaReachesItWithItsOwnId) {
    auto& area = Panel("JoystickArea", {0, 0, 360, 640}).gameObject().AddComponent<TouchArea>();

    Down({100, 100}, 1);
    // The area is already held by pointer 1. The second press is delivered as well and neither
    // replaces the first nor ends it.
    Down({200, 200}, 2);
    Drag({210, 200}, 2);
    Up({100, 100}, 1);
    Up({210, 200}, 2);

    // Pointer 1 never moves, so it gets no begin or end. Its release in between does not disturb
    // the drag that pointer 2 has going.
    EXPECT_EQ(area.calls,
              (std::vector<std::string>{"down1@100,0", "down2@200,0", "begin2@210,10", "drag2@210,10", "up1@100,0",
                                        "click1@100,0", "up2@210,0", "click2@210,0", "end2@210,0"}));
}

TEST_F(Dispatch, EachPointerIsTrackedOnItsOwn) {
    int left = 0;
    int right = 0;
    MakeButton("Left", {0, 0, 100, 100}, &left);
    MakeButton("Right", {200, 0, 100, 100}, &right);

    // The two presses overlap in time, so a dispatcher remembering one pressed element for all
    // pointers would lose the left click.
    Down({50, 50}, 1);
    Down({250, 50}, 2);
    Up({50, 50}, 1);
    Up({250, 50}, 2);

    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
}

TEST_F(Dispatch, ReleasingOverAnotherElementIsNoClick) {
    int clicks = 0;
    MakeButton("Ok", {0, 0, 100, 100}, &clicks);
    Panel("Beside", {100, 0, 100, 100});

    Down({50, 50});
    // x = 150 is over the neighbour, so pressed and released elements differ and neither counts as
    // clicked.
    Up({150, 50});

    EXPECT_EQ(clicks, 0);
}

TEST_F(Dispatch, DisabledDispatcherIgnoresEverythingUntilEnabledAgain) {
    int clicks = 0;
    MakeButton("Ok", {0, 0, 100, 100}, &clicks);

    input().SetEnabled(false);
    // Both events are dropped rather than kept for later, as the count of exactly 1 after the
    // second tap shows.
    Down({50, 50});
    Up({50, 50});
    EXPECT_EQ(clicks, 0);

    input().SetEnabled(true);
    Down({50, 50});
    Up({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Dispatch, DisablingReleasesAHeldButtonWithoutAClick) {
    int clicks = 0;
    auto& button = MakeButton("Ok", {0, 0, 100, 100}, &clicks);
    Down({50, 50});
    ASSERT_TRUE(button.pressed());

    input().SetEnabled(false);
    // Enabled again before the release arrives, so that the release is processed. The press was
    // already cancelled by disabling, so it finds nothing to click.
    input().SetEnabled(true);
    Up({50, 50});

    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(input().IsPointerDown(0));
}

TEST_F(Dispatch, NonInteractableButtonSwallowsThePointer) {
    int panelClicks = 0;
    int buttonClicks = 0;
    auto& panel = MakeButton("Panel", {0, 0, 300, 300}, &panelClicks);
    // The button for sale is a child of another working button and covers the tap point, so a
    // click passed on to the parent would show up in panelClicks.
    auto& button = MakeButton(panel.gameObject(), "Buy", {0, 0, 100, 100}, &buttonClicks);
    button.SetInteractable(false);

    Down({50, 50});
    Up({50, 50});

    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(panelClicks, 0) << "the click must not fall through to what lies behind";
    EXPECT_FALSE(button.pressed());
}

TEST_F(Dispatch, EventsPostedByTheBackendsInputHookArriveInThatFrame) {
    int clicks = 0;
    MakeButton("Ok", {0, 0, 100, 100}, &clicks);
    // The hook runs inside the frame, so nothing is clicked when it is registered. Both events
    // posted by it must be handled before that same frame ends.
    runtime().AddInputHook([this] {
        input().Post({eng::ui::PointerPhase::Down, 0, {50, 50}});
        input().Post({eng::ui::PointerPhase::Up, 0, {50, 50}});
    });
    EXPECT_EQ(clicks, 0);

    Frames(1);

    EXPECT_EQ(clicks, 1);
}

TEST_F(Dispatch, PointersTheWindowPutsInTheRuntimesInputReachTheScreensThatFrame) {
    int clicks = 0;
    MakeButton("Ok", {0, 0, 100, 100}, &clicks);
    runtime().AddInputHook([this] {
        // This goes into the runtime's own input queue, with its own phase type, and not straight
        // to the screens' dispatcher as in the test above. The frame has to carry it over to them.
        runtime().input().PostPointer({eng::PointerPhase::Down, 1, {50, 50}});
        runtime().input().PostPointer({eng::PointerPhase::Up, 1, {50, 50}});
    });

    Frames(1);

    EXPECT_EQ(clicks, 1);
}

TEST_F(Dispatch, ElementsAddedThisFrameAreHitBeforeTheLayoutStage) {
    // Lets a frame with its layout pass go by first, so the panel added next has not been through
    // one when it is probed.
    Frames(1);
    Panel("Fresh", {400, 400, 50, 50});
    // No Layout() or frame comes in between, so hit testing has to work out the new rectangle, 400
    // to 450 on both axes, by itself.
    EXPECT_EQ(HitName({420, 420}), "Fresh");
}

}  // namespace
