/*
 * Checks the flat list of graphics collected for drawing: its order, what each item carries and
 * which graphics are left out. Each test builds a small tree, collects the list and compares
 * names, screen corners or clips. Elements are placed in canvas units relative to their parent,
 * while the corners and clips in the list are in screen pixels. Elements without a graphic add no
 * item but still pass their mask and group alpha down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace {

using eng::Rect;
using eng::Vec2;
using eng::ui::CollectUiDrawList;

class DrawList : public uitest::UiTest {
protected:
    // Keeps the list's order, so comparing the names also checks which graphic is painted first.
    static std::vector<std::string> Names(const std::vector<eng::ui::UiDrawItem>& items) {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item.graphic->gameObject().name());
        return out;
    }
};

TEST_F(DrawList, BackToFrontIsTheReverseOfTheHitOrder) {
    auto& popups = scene().CreateObject("Popups");
    // This canvas is created and filled first but has the higher sorting order, so its popup must
    // still come last, in front of the rest. Within the other canvas a parent precedes its child,
    // and siblings keep their order.
    popups.AddComponent<eng::ui::Canvas>().SetSortingOrder(5);
    Panel(popups, "Popup", {0, 0, 50, 50});
    auto& back = Panel("Back", {0, 0, 100, 100});
    Panel(back.gameObject(), "Child", {0, 0, 50, 50});
    Panel("Front", {60, 60, 40, 40});

    EXPECT_EQ(Names(CollectUiDrawList()), (std::vector<std::string>{"Back", "Child", "Front", "Popup"}));
}

TEST_F(DrawList, ItemsCarryScreenCornersGroupAlphaAndTheMaskClip) {
    SetScreen({1440, 2560});  // two pixels a canvas unit
    auto& viewport = Box("Viewport", {0, 100, 200, 100});
    viewport.gameObject().AddComponent<eng::ui::RectMask>();
    viewport.gameObject().AddComponent<eng::ui::CanvasGroup>().SetAlpha(0.5f);
    auto& label = Box(viewport.gameObject(), "Label", {10, 0, 100, 40});
    label.gameObject().AddComponent<eng::ui::Text>().SetText("生命");

    const auto items = CollectUiDrawList();

    ASSERT_EQ(items.size(), 1u);
    // The label sits at (10, 0) in a viewport at (0, 100), so at (10, 100) on the canvas, and
    // doubling gives (20, 200). Corner 2 is the opposite one: (110, 140) doubled is (220, 280).
    EXPECT_EQ(items[0].corners[0], (Vec2{20, 200}));
    EXPECT_EQ(items[0].corners[2], (Vec2{220, 280}));
    EXPECT_FLOAT_EQ(items[0].graphic->DrawColor().a, 0.5f);
    ASSERT_TRUE(items[0].clip.has_value());
    // The clip is the viewport's rectangle doubled, given as position and size, and not the
    // label's own bounds.
    EXPECT_EQ(*items[0].clip, (Rect{0, 200, 400, 200}));
}

TEST_F(DrawList, NestedMasksClipToTheirOverlap) {
    auto& outer = Box("Outer", {0, 0, 200, 200});
    outer.gameObject().AddComponent<eng::ui::RectMask>();
    auto& inner = Box(outer.gameObject(), "Inner", {100, 100, 200, 200});
    inner.gameObject().AddComponent<eng::ui::RectMask>();
    Panel(inner.gameObject(), "Icon", {0, 0, 10, 10});

    const auto items = CollectUiDrawList();

    ASSERT_EQ(items.size(), 1u);
    // The inner mask covers 100 to 300 on both axes and the outer one 0 to 200, so what they share
    // starts at 100 and is 100 long.
    EXPECT_EQ(*items[0].clip, (Rect{100, 100, 100, 100}));
}

TEST_F(DrawList, HiddenDisabledAndFullyTransparentGraphicsAreLeftOut) {
    Panel("Inactive", {0, 0, 10, 10}).gameObject().SetActive(false);
    Panel("Disabled", {0, 0, 10, 10}).gameObject().GetComponent<eng::ui::Image>()->SetEnabled(false);
    // The image's own colour is left opaque here; the group alone brings the drawn alpha to 0, and
    // that is enough to drop the item.
    Panel("Faded", {0, 0, 10, 10}).gameObject().AddComponent<eng::ui::CanvasGroup>().SetAlpha(0);
    Panel("Shown", {0, 0, 10, 10});

    EXPECT_EQ(Names(CollectUiDrawList()), (std::vector<std::string>{"Shown"}));
}

}  // namespace
