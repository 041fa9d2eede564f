/*
 * Checks where elements end up on the canvas and on the screen, and when that is worked out. Two
 * tables cover the anchor arithmetic and the scaling of the canvas to different screens; the
 * single tests cover nesting, transform scale, layout timing, point conversion and the screen
 * change signal. Setters only change the inputs of the layout, so a test runs Layout(), Frames()
 * or a forced rebuild before it reads a new rectangle. Coordinates start at the bottom left, with
 * y pointing up.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ForceRebuildLayout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "support/CaseName.h"

namespace {

using eng::Rect;
using eng::Vec2;
using eng::ui::RectTransform;

struct AnchorCase {
    const char* name;
    // The anchors are fractions of the parent and span a box inside it; sizeDelta is added to the
    // size of that box. The pivot is a fraction of the child and names the point that
    // anchoredPosition moves.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in canvas space; the parent covers (100, 200) to (500, 400)
};

class AnchorMaths : public uitest::UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorMaths, ChildRectangleFollowsAnchorsPivotAndOffsets) {
    const AnchorCase& c = GetParam();
    // The parent sits away from the canvas origin, so that canvasRect and rectInParent give
    // different answers and a mix-up of the two shows.
    RectTransform& parent = Box("Parent", {100, 200, 400, 200});
    RectTransform& child = eng::ui::CreateElement(parent.gameObject(), "Child");
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetAnchoredPosition(c.anchoredPosition);
    child.SetSizeDelta(c.sizeDelta);

    Layout();

    EXPECT_EQ(child.canvasRect(), c.expected);
    const Rect local = c.expected;
    EXPECT_EQ(child.rectInParent(), (Rect{local.x - 100, local.y - 200, local.width, local.height}));
}

// TopStripStretchedHorizontally, worked through: the anchors span the full width at the parent's
// top, so the width is 400 + 0 and the height 0 + 60. The pivot is on the child's top edge, which
// lies at 400 - 8 = 392, and the bottom edge is at 392 - 60 = 332. PartialAnchorsSpanAFraction
// spans x from 200 to 400 and moves it by 10, giving 210 with a width of 200.
INSTANTIATE_TEST_SUITE_P(
    Table, AnchorMaths,
    ::testing::Values(
        AnchorCase{"CentredFixedSize", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 50}, {250, 275, 100, 50}},
        AnchorCase{"StretchFillsParent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, {100, 200, 400, 200}},
        AnchorCase{
            "StretchWithNegativeSizeIsInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -40}, {110, 220, 380, 160}},
        AnchorCase{"TopRightCornerWithMargin", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {440, 340, 50, 50}},
        AnchorCase{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {105, 205, 10, 10}},
        AnchorCase{
            "PivotTopLeftHangsFromCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {}, {100, 50}, {300, 250, 100, 50}},
        AnchorCase{"TopStripStretchedHorizontally", {0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {0, 60}, {100, 332, 400, 60}},
        AnchorCase{"PartialAnchorsSpanAFraction",
                   {0.25f, 0},
                   {0.75f, 0.5f},
                   {0.5f, 0.5f},
                   {10, 0},
                   {0, 0},
                   {210, 200, 200, 100}}),
    test::kCaseName);

class RectTransformTest : public uitest::UiTest {};

TEST_F(RectTransformTest, NestedStretchInsetsAddUpThroughTheLevels) {
    RectTransform& panel = Box("Panel", {0, 0, 600, 1000});
    RectTransform& body = eng::ui::CreateElement(panel.gameObject(), "Body");
    // The insets come off both sides: 600 - 64 = 536 wide and 1000 - 64 = 936 high.
    body.SetStretch({32, 32}, {32, 32});
    RectTransform& footer = eng::ui::CreateElement(body.gameObject(), "Footer");
    footer.SetAnchors({0, 0}, {1, 0});
    footer.SetPivot({0.5f, 0});
    // The width is relative to the body, 536 - 16 = 520. With the pivot in the middle the missing
    // 16 splits evenly, so the left edge is at 32 + 8 = 40.
    footer.SetSizeDelta({-16, 96});

    Layout();

    EXPECT_EQ(body.canvasRect(), (Rect{32, 32, 536, 936}));
    EXPECT_EQ(footer.canvasRect(), (Rect{40, 32, 520, 96}));
}

TEST_F(RectTransformTest, CornersAndScreenRectShowTheTransformScale) {
    RectTransform& button = Box("Button", {100, 100, 200, 100});
    button.SetPivot({0.5f, 0.5f});
    // The centre of the box, so the move to a central pivot leaves the rectangle where it was.
    button.SetAnchoredPosition({200, 150});
    Layout();
    // Set after the layout pass and read without another one. The scale works around the pivot at
    // (200, 150): half of 200 by 100 reaches 50 and 25 to each side, from (150, 125) to (250,
    // 175).
    button.transform().SetLocalScale({0.5f, 0.5f, 1});

    const auto corners = button.CanvasCorners();
    EXPECT_EQ(corners[0], (Vec2{150, 125}));
    EXPECT_EQ(corners[2], (Vec2{250, 175}));
    EXPECT_EQ(button.screenRect(), (Rect{150, 125, 100, 50}));
}

TEST_F(RectTransformTest, LayoutWaitsForTheLateStageUnlessForced) {
    RectTransform& box = Box("Box", {0, 0, 100, 100});
    // Gets the first layout pass out of the way, so that the dirty flag below can only come from
    // the size change.
    Frames(1);
    box.SetSizeDelta({300, 40});
    EXPECT_EQ(box.rect().width, 100) << "unchanged until the layout pass";
    EXPECT_TRUE(canvas->layoutDirty());

    Frames(1);

    EXPECT_EQ(box.rect().width, 300);
    EXPECT_FALSE(canvas->layoutDirty());
}

TEST_F(RectTransformTest, ForceRebuildLaysOutASubtreeAtOnce) {
    RectTransform& list = Box("List", {0, 0, 100, 100});
    Frames(1);
    list.SetSizeDelta({250, 80});
    eng::ui::LayoutRebuilder::ForceRebuild(list);
    EXPECT_EQ(list.canvasRect(), (Rect{0, 0, 250, 80}));
}

TEST_F(RectTransformTest, ForceRebuildInsideAPanelCreatedThisFrameUsesItsFinalRectangle) {
    Frames(1);
    RectTransform& panel = eng::ui::CreateElement(*canvasNode, "Panel");
    panel.SetStretch({40, 40}, {40, 40});
    RectTransform& list = eng::ui::CreateElement(panel.gameObject(), "List");
    list.SetStretch();

    // Only the list is named, yet its parent has not been laid out either. The result needs the
    // panel's inset first: 720 - 80 = 640 by 1280 - 80 = 1200.
    eng::ui::LayoutRebuilder::ForceRebuild(list);

    EXPECT_EQ(list.canvasRect(), (Rect{40, 40, 640, 1200})) << "not laid out inside the panel's empty last rectangle";
}

// Reads its element's rectangle in its first frame, before that frame's layout pass.
class RectAtStart : public eng::Component {
public:
    // Starts at a value no test expects, so a Start that did not run cannot pass for the empty
    // rectangle.
    Rect seen{-1, -1, -1, -1};

protected:
    void Start() override { seen = gameObject().GetComponent<RectTransform>()->canvasRect(); }
};

TEST_F(RectTransformTest, ForceRebuildLayoutGivesFinalRectanglesAtTheFirstFrame) {
    // Plain starts first, so the forced pass comes after its look.
    const RectAtStart& plain = Box("Plain", {10, 20, 30, 40}).gameObject().AddComponent<RectAtStart>();
    RectTransform& withForce = Box("WithForce", {10, 20, 30, 40});
    // Has to be added before RectAtStart, so that the forced pass has run when the other component
    // looks.
    withForce.gameObject().AddComponent<eng::ui::ForceRebuildLayout>();
    const RectAtStart& forced = withForce.gameObject().AddComponent<RectAtStart>();

    Frames(1);

    EXPECT_EQ(forced.seen, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(plain.seen, (Rect{})) << "without it the pass comes only at the end of the frame";
}

TEST_F(RectTransformTest, ActivatingAnElementAsksForALayoutPass) {
    RectTransform& box = Box("Box", {0, 0, 100, 100});
    box.gameObject().SetActive(false);
    // Runs the layout pass while the box is inactive, which clears the dirty flag. Without this
    // frame the check below would pass even if activation asked for nothing.
    Frames(1);
    box.gameObject().SetActive(true);
    EXPECT_TRUE(canvas->layoutDirty());
}

constexpr auto kExpand = eng::ui::ScreenMatchMode::Expand;
constexpr auto kMatch = eng::ui::ScreenMatchMode::MatchWidthOrHeight;

struct ScreenCase {
    const char* name;
    Vec2 screen;
    eng::ui::ScreenMatchMode mode;
    // Used with kMatch only: 0 follows the width ratio and 1 the height ratio.
    float match;
    float scale;
    Vec2 canvasSize;
};

class CanvasScaling : public uitest::UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScaling, ReferenceResolutionScalesToTheScreen) {
    const ScreenCase& c = GetParam();
    SetScreen(c.screen);
    canvas->SetScreenMatchMode(c.mode);
    canvas->SetMatchWidthOrHeight(c.match);
    Layout();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_FLOAT_EQ(canvas->size().x, c.canvasSize.x);
    EXPECT_FLOAT_EQ(canvas->size().y, c.canvasSize.y);
    EXPECT_EQ(canvas->rectTransform().rect().width, canvas->size().x);
}

// The reference is 720 by 1280. On 1080 by 2400 the ratios are 1.5 and 1.875; Expand takes the
// smaller one, so the canvas is 2400 / 1.5 = 1600 high and never smaller than the reference.
// Matching the height takes 1.875 instead and leaves a width of 1080 / 1.875 = 576. DoubleDensity
// has the ratio 2 both ways, so its match value makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Table, CanvasScaling,
    ::testing::Values(ScreenCase{"ReferenceScreen", {720, 1280}, kExpand, 0, 1, {720, 1280}},
                      ScreenCase{"TallPhoneExpandsInHeight", {1080, 2400}, kExpand, 0, 1.5f, {720, 1600}},
                      ScreenCase{"TabletExpandsInWidth", {1536, 2048}, kExpand, 0, 1.6f, {960, 1280}},
                      ScreenCase{"LandscapeExpandsInWidth", {1920, 1080}, kExpand, 0, 0.84375f, {2275.5555f, 1280}},
                      ScreenCase{"TallPhoneMatchWidth", {1080, 2400}, kMatch, 0, 1.5f, {720, 1600}},
                      ScreenCase{"TabletMatchWidthShrinksHeight", {1536, 2048}, kMatch, 0, 2.1333334f, {720, 960}},
                      ScreenCase{"TallPhoneMatchHeight", {1080, 2400}, kMatch, 1, 1.875f, {576, 1280}},
                      ScreenCase{"DoubleDensity", {1440, 2560}, kMatch, 0.5f, 2, {720, 1280}}),
    test::kCaseName);

TEST_F(RectTransformTest, ScreenPointsMapToCanvasAndBackOnAScaledScreen) {
    SetScreen({1080, 2400});
    RectTransform& box = Box("Box", {100, 100, 200, 100});
    Layout();

    EXPECT_EQ(canvas->ScreenToCanvas({150, 300}), (Vec2{100, 200}));
    EXPECT_EQ(canvas->CanvasToScreen({100, 200}), (Vec2{150, 300}));
    EXPECT_EQ(box.screenRect(), (Rect{150, 150, 300, 150}));
    // The box begins at 100 * 1.5 = 150 pixels, so x = 160 is inside and x = 140 is outside,
    // although both lie within the box's range in canvas units.
    EXPECT_TRUE(box.ContainsScreenPoint({160, 160}));
    EXPECT_FALSE(box.ContainsScreenPoint({140, 160}));
}

TEST_F(RectTransformTest, AnchoredPositionAtPutsThePivotUnderAScreenPoint) {
    SetScreen({1080, 2400});  // 1.5 pixels a canvas unit
    RectTransform& area = Box("JoystickArea", {0, 0, 720, 800});
    RectTransform& base = eng::ui::CreateElement(area.gameObject(), "Base");
    base.SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
    base.SetSizeDelta({200, 200});
    Layout();

    // The screen point is (200, 300) in canvas units and the anchor lies at (0.5 * 720, 0.25 *
    // 800) = (360, 200). The position is the difference between them, (-160, 100).
    base.SetAnchoredPosition(base.AnchoredPositionAt({300, 450}));
    Layout();

    EXPECT_EQ(base.anchoredPosition(), (Vec2{200 - 360, 300 - 200}));
    EXPECT_EQ(base.screenRect().center(), (Vec2{300, 450}));
}

TEST_F(RectTransformTest, ScreenSizeChangeRelaysTheCanvasOnItsOwn) {
    RectTransform& topBar = eng::ui::CreateElement(*canvasNode, "TopBar");
    topBar.SetAnchors({0, 1}, {1, 1});
    topBar.SetPivot({0.5f, 1});
    topBar.SetSizeDelta({0, 100});
    Frames(1);
    SetScreen({1080, 2400});
    // No setter is called after the resize, so the new screen itself must trigger the pass. The
    // canvas becomes 2400 / 1.5 = 1600 high and the bar's bottom edge moves to 1600 - 100 = 1500.
    Frames(1);
    EXPECT_EQ(topBar.canvasRect(), (Rect{0, 1500, 720, 100}));
}

TEST_F(RectTransformTest, AChangedScreenOrSafeAreaIsAnnouncedOnceInTheFrameItChanged) {
    int announced = 0;
    const eng::Subscription heard = runtime().ui().screenChanged().Subscribe([&announced] { ++announced; });
    Frames(2);
    EXPECT_EQ(announced, 0) << "the screen the run started with is no change";

    auto device = std::make_unique<uitest::FixedScreen>(Vec2{1080, 2400});
    // Taken before the move, because the runtime owns the device afterwards and the test still has
    // to resize it.
    uitest::FixedScreen& screen = *device;
    runtime().SetDevice(std::move(device));
    // Two frames, so that a signal repeated in the frame after the change would be counted too.
    Frames(2);
    EXPECT_EQ(announced, 1);

    screen.Resize({1080, 2400}, {0, 60, 1080, 2220});  // a notch, the size kept
    Frames(1);
    EXPECT_EQ(announced, 2);
}

}  // namespace
