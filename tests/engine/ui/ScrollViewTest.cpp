/*
 * Checks scrolling of a vertical list by finger, by position and by timed glide, and how a drag
 * competes with a button inside the list. The fixture builds a 400 high viewport around content of
 * a chosen height, and the tests read the outcome from the content's top edge or from the
 * normalized position. That position is 1 at the top of the list and 0 at its end. With content
 * 1000 high the travel is 1000 - 400 = 600, so the top edge moves between 400 and 1000.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "support/CaseName.h"

namespace {

using eng::Rect;
using eng::Vec2;
using eng::ui::RectTransform;
using eng::ui::ScrollView;

// A vertical list 400 high on screen from (0, 0); its content hangs from the
// viewport's top.
class ScrollViews : public uitest::UiTest {
protected:
    ScrollView& MakeList(float contentHeight) {
        RectTransform& root = Box("List", {0, 0, 300, 400});
        RectTransform& viewport = eng::ui::CreateElement(root.gameObject(), "Viewport");
        viewport.SetStretch();
        viewport.gameObject().AddComponent<eng::ui::Image>();
        viewport.gameObject().AddComponent<eng::ui::RectMask>();
        content = &eng::ui::CreateElement(viewport.gameObject(), "Content");
        // Anchors and pivot both sit on the top edge, so a taller content grows downwards and
        // scrolling towards the end raises the top edge.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, contentHeight});
        ScrollView& view = root.gameObject().AddComponent<ScrollView>();
        Layout();
        return view;
    }
    // The content's top edge in canvas units.
    float ContentTop() {
        // Runs the layout first, since a scroll may have changed the content's position without
        // its rectangle being worked out again.
        Layout();
        return content->canvasRect().yMax();
    }
    // Moves in two steps, so the list sees a drag that continues and not just one jump. The lift
    // is at the last dragged point and adds no travel.
    void Swipe(Vec2 from, Vec2 by) {
        Down(from);
        Drag(from + by * 0.5f);
        Drag(from + by);
        Up(from + by);
    }

    RectTransform* content = nullptr;
};

TEST_F(ScrollViews, DragMovesTheContentAndStopsAtEitherEnd) {
    ScrollView& list = MakeList(1000);
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 1) << "a fresh list shows its top";

    Swipe({150, 100}, {0, 250});
    EXPECT_FLOAT_EQ(ContentTop(), 400 + 250);
    Swipe({150, 100}, {0, 2000});
    EXPECT_FLOAT_EQ(ContentTop(), 1000) << "the bottom edge stops at the viewport's bottom";
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 0);
    Swipe({150, 300}, {0, -5000});

    EXPECT_FLOAT_EQ(ContentTop(), 400);
}

TEST_F(ScrollViews, ContentShorterThanTheViewportStaysAtTheTop) {
    ScrollView& list = MakeList(150);

    Swipe({150, 100}, {0, 120});
    // Tries the second way to move the content as well: with nothing to scroll, asking for the end
    // must leave the list at the top.
    list.SetNormalizedPosition({0, 0});

    EXPECT_FLOAT_EQ(ContentTop(), 400);
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 1);
}

TEST_F(ScrollViews, HorizontalDragIsIgnoredByAVerticalList) {
    MakeList(1000);
    Swipe({150, 100}, {-200, 0});
    EXPECT_FLOAT_EQ(content->canvasRect().x, 0);
}

TEST_F(ScrollViews, NormalizedPositionIsClampedAndPlacesTheContent) {
    ScrollView& list = MakeList(1000);

    // Half of the 600 travel raises the top edge by 300.
    list.SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(ContentTop(), 400 + 300);
    list.SetNormalizedPosition({0, -3});

    EXPECT_FLOAT_EQ(ContentTop(), 1000);
}

TEST_F(ScrollViews, ScrollToGlidesEasingOutAndLandsExactly) {
    ScrollView& list = MakeList(1000);

    list.ScrollTo({0, 0}, 0.5f);
    Frames(15);  // a quarter of a second: half the time, 1 - 0.5^3 of the way
    EXPECT_NEAR(list.normalizedPosition().y, 0.125f, 0.01f);
    EXPECT_TRUE(list.isGliding());
    // The glide needs 30 frames for its 0.5 seconds; 15 + 16 leaves one to spare.
    Frames(16);

    EXPECT_FALSE(list.isGliding());
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 0);
}

TEST_F(ScrollViews, GlideRunsOnUnscaledTimeSoAPausedGameStillScrolls) {
    ScrollView& list = MakeList(1000);
    // Stops scaled time completely, so a glide that used it would not move at all in the 16
    // frames.
    runtime().time().SetTimeScale(0);

    list.ScrollTo({0, 0}, 0.25f);
    Frames(16);

    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 0);
}

TEST_F(ScrollViews, DraggingStopsARunningGlide) {
    ScrollView& list = MakeList(1000);
    list.ScrollTo({0, 0}, 1);
    Frames(5);

    // After 5 of 60 frames the glide has covered about 0.23 of the 600 travel, some 138 units.
    // Dragging back by 40 stays clear of both ends, so clamping cannot hide a glide that goes on.
    Swipe({150, 100}, {0, -40});
    const float afterDrag = list.normalizedPosition().y;
    // As long as the whole glide, so one that survived the drag would have reached the end by now.
    Frames(60);

    EXPECT_FALSE(list.isGliding());
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, afterDrag);
}

struct ItemTapCase {
    const char* name;
    float move;  // pixels the finger travels upwards before lifting
    int expectedClicks;
    float expectedScroll;
};

class ItemInList : public ScrollViews, public ::testing::WithParamInterface<ItemTapCase> {};

TEST_P(ItemInList, ShortMoveClicksTheItemLongerOneScrollsInstead) {
    MakeList(1000);
    RectTransform& item = Panel(content->gameObject(), "Item", {0, -100, 300, 100});
    // Hangs the item from the content's top edge instead of its bottom, which puts it at 300 to
    // 400 on the screen, under the finger at y = 350.
    item.SetAnchors({0, 1}, {0, 1});
    int clicks = 0;
    const eng::Subscription counting =
        item.gameObject().AddComponent<eng::ui::Button>().onClick().Subscribe([&clicks] { ++clicks; });
    const Vec2 at{150, 350};

    Down(at);
    Drag(at + Vec2{0, GetParam().move});
    Up(at + Vec2{0, GetParam().move});

    EXPECT_EQ(clicks, GetParam().expectedClicks);
    // The list rests with its top edge at 400, so the difference is the distance scrolled. Past
    // the threshold the full 30 counts, including the part that was needed to start the drag.
    EXPECT_FLOAT_EQ(ContentTop() - 400, GetParam().expectedScroll);
}

INSTANTIATE_TEST_SUITE_P(Table, ItemInList,
                         ::testing::Values(ItemTapCase{"WithinTheDragThreshold", 4, 1, 0},
                                           ItemTapCase{"PastTheDragThreshold", 30, 0, 30}),
                         test::kCaseName);

}  // namespace
