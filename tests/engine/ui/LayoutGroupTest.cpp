/*
 * Checks how vertical, horizontal and grid groups place their children, and how size fitters and
 * text feed sizes into that layout. Each test builds a container, adds children with a given size,
 * runs the layout and compares rectangles. Groups fill from the top while y grows upwards, so
 * expected y values are the container's height less what lies above and the child's own height. A
 * group leaves a child's size alone unless told to control it, whereas a grid imposes its cell
 * size.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"

namespace {

using eng::Rect;
using eng::Vec2;
using eng::ui::ContentSizeFitter;
using eng::ui::FitMode;
using eng::ui::GridLayoutGroup;
using eng::ui::HorizontalLayoutGroup;
using eng::ui::Padding;
using eng::ui::RectTransform;
using eng::ui::TextAnchor;
using eng::ui::VerticalLayoutGroup;

class LayoutGroups : public uitest::UiTest {
protected:
    // Adds a child of the given size with a running number in its name, so items of one test have
    // different names. Its anchors and pivot stay at their defaults until a group places it.
    RectTransform& Item(RectTransform& parent, Vec2 size) {
        RectTransform& item = eng::ui::CreateElement(parent.gameObject(), "Item" + std::to_string(++items_));
        item.SetSizeDelta(size);
        return item;
    }

private:
    int items_ = 0;
};

TEST_F(LayoutGroups, VerticalStacksFromTheTopWithPaddingAndSpacing) {
    RectTransform& list = Box("List", {0, 0, 300, 500});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the rows start at x = 10 and 30 below the top edge.
    group.SetPadding({10, 20, 30, 0});
    group.SetSpacing(16);
    RectTransform& a = Item(list, {100, 50});
    RectTransform& b = Item(list, {120, 80});

    Layout();

    EXPECT_EQ(a.canvasRect(), (Rect{10, 500 - 30 - 50, 100, 50}));
    // Each child keeps its own width, 100 and 120, since the group was not told to control sizes.
    // In y the first row ends at 420, and 16 of spacing and 80 of height lead to 324.
    EXPECT_EQ(b.canvasRect(), (Rect{10, 500 - 30 - 50 - 16 - 80, 120, 80}));
}

TEST_F(LayoutGroups, VerticalControllingWidthStretchesRowsAcrossTheList) {
    RectTransform& list = Box("List", {0, 0, 300, 500});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding({16, 16, 0, 0});
    group.SetControlChildSize(true, false);
    group.SetChildForceExpand(true, false);
    RectTransform& row = Item(list, {40, 60});

    Layout();

    // The width is 300 less 16 on both sides, 268, in place of the item's own 40. The height is
    // neither controlled nor expanded, so it stays 60 and the row starts at 500 - 60 = 440.
    EXPECT_EQ(row.canvasRect(), (Rect{16, 440, 268, 60}));
}

TEST_F(LayoutGroups, ForceExpandOnTheMainAxisSharesOutTheFreeSpace) {
    RectTransform& bar = Box("BottomBar", {0, 0, 500, 100});
    auto& group = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetControlChildSize(true, true);
    group.SetChildForceExpand(true, true);
    group.SetSpacing(20);
    RectTransform& a = Item(bar, {100, 10});
    RectTransform& b = Item(bar, {200, 10});
    // With child sizes under the group's control, the width to start from is taken from this
    // preferred width, to which the share of free space is added.
    a.gameObject().AddComponent<eng::ui::LayoutElement>().SetPreferredWidth(100);
    b.gameObject().AddComponent<eng::ui::LayoutElement>().SetPreferredWidth(200);

    Layout();

    // 500 - 20 spacing - 300 preferred = 180 free, 90 each.
    EXPECT_EQ(a.canvasRect(), (Rect{0, 0, 190, 100}));
    // The second item starts after the first and the spacing, 190 + 20 = 210, and its 200 + 90 =
    // 290 ends exactly at the bar's right edge. Both are stretched from 10 to the bar's full
    // height of 100.
    EXPECT_EQ(b.canvasRect(), (Rect{210, 0, 290, 100}));
}

struct AlignCase {
    const char* name;
    TextAnchor alignment;
    Vec2 expectedFirstMin;  // two 100 x 50 items, 10 apart, in a 400 x 300 row
};

// Runs the same two-item row under different alignments. Items and spacing take 210 of 400 across
// and 50 of 300 up, which leaves 190 and 250 to distribute.
class RowAlignment : public LayoutGroups, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(RowAlignment, ShortRowIsPlacedByTheChildAlignment) {
    RectTransform& row = Box("Row", {0, 0, 400, 300});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildAlignment(GetParam().alignment);
    RectTransform& first = Item(row, {100, 50});
    Item(row, {100, 50});

    Layout();

    EXPECT_EQ((Vec2{first.canvasRect().x, first.canvasRect().y}), GetParam().expectedFirstMin);
}

// Upper left puts all the free height below the items, y = 250. The middle halves both remainders
// to 95 and 125, and lower right moves the items over by the whole 190 and down to y = 0.
INSTANTIATE_TEST_SUITE_P(Table, RowAlignment,
                         ::testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, {0, 250}},
                                           AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, {95, 125}},
                                           AlignCase{"LowerRight", TextAnchor::LowerRight, {190, 0}}),
                         test::kCaseName);

TEST_F(LayoutGroups, GridWrapsIntoRowsOfAsManyCellsAsFit) {
    RectTransform& grid = Box("Heroes", {0, 0, 350, 600});
    auto& group = grid.gameObject().AddComponent<GridLayoutGroup>();
    group.SetCellSize({100, 120});
    group.SetSpacing({10, 20});
    std::vector<RectTransform*> cells;
    // The size of 1 x 1 is there to be overruled: cells get the group's cell size.
    for (int i = 0; i < 5; ++i) cells.push_back(&Item(grid, {1, 1}));

    Layout();

    // Three cells and two gaps take 320 of the 350 available, while a fourth would need 430.
    EXPECT_EQ(group.ColumnCount(5), 3);
    EXPECT_EQ(cells[0]->canvasRect(), (Rect{0, 480, 100, 120}));
    EXPECT_EQ(cells[2]->canvasRect(), (Rect{220, 480, 100, 120}));
    // One cell and one gap below the first row: 480 - 20 - 120 = 340, back at the left edge.
    EXPECT_EQ(cells[3]->canvasRect(), (Rect{0, 340, 100, 120})) << "fourth cell starts the second row";
}

TEST_F(LayoutGroups, GridWithFixedColumnsCentresItsBlock) {
    RectTransform& grid = Box("Rewards", {0, 0, 400, 400});
    auto& group = grid.gameObject().AddComponent<GridLayoutGroup>();
    group.SetCellSize({100, 100});
    group.SetConstraint(eng::ui::GridConstraint::FixedColumnCount, 2);
    // Two columns of 100 leave 200 of the 400 width free, so centring starts the block at x = 100.
    // Vertically it stays at the top, at 400 - 100 = 300.
    group.SetChildAlignment(TextAnchor::UpperCenter);
    RectTransform& first = Item(grid, {1, 1});
    Item(grid, {1, 1});

    Layout();

    EXPECT_EQ(first.canvasRect(), (Rect{100, 300, 100, 100}));
}

TEST_F(LayoutGroups, GridWithFixedRowsTakesAsManyColumnsAsItNeeds) {
    RectTransform& grid = Box("Skills", {0, 0, 100, 300});
    auto& group = grid.gameObject().AddComponent<GridLayoutGroup>();
    group.SetCellSize({50, 50});
    group.SetConstraint(eng::ui::GridConstraint::FixedRowCount, 2);
    // The grid starts 100 wide, room for two columns, and the fitter has to replace that width
    // with what the group asks for.
    grid.gameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(FitMode::PreferredSize);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Item(grid, {1, 1}));

    Layout();

    // Five cells over two rows round up to three columns, 3 * 50 = 150 wide.
    EXPECT_EQ(group.ColumnCount(5), 3);
    EXPECT_EQ(grid.rect().width, 150) << "the fitter widens the grid to its three columns";
    // The fourth cell opens the second row, 300 - 2 * 50 = 200. Its x is compared with the grid's
    // actual left edge, as that edge may move when the fitter changes the width.
    EXPECT_EQ(cells[3]->canvasRect(), (Rect{grid.canvasRect().x, 200, 50, 50}));
}

TEST_F(LayoutGroups, ContentSizeFitterGrowsAListWithItsItems) {
    RectTransform& content = Box("Content", {0, 0, 300, 10});
    // Anchored along the top edge with the pivot at the top, so a change of height moves just the
    // bottom. Position and size are set after the anchors because they are measured from them.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({});
    content.SetSizeDelta({0, 0});
    auto& group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding({0, 0, 8, 8});
    group.SetSpacing(4);
    content.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) Item(content, {100, 50});
    Layout();
    // Padding of 8 above and below, three rows of 50 and two gaps of 4 come to 174.
    EXPECT_EQ(content.rect().height, 8 + 50 * 3 + 4 * 2 + 8);

    Item(content, {100, 50});
    // Runs an ordinary frame instead of calling Layout(), so the added item must be noticed and
    // the height brought to 228 by the frame's own layout stage.
    Frames(1);

    EXPECT_EQ(content.rect().height, 8 + 50 * 4 + 4 * 3 + 8);
    EXPECT_EQ(content.canvasRect().yMax(), 1280) << "grows downwards from its top anchor";
}

TEST_F(LayoutGroups, IgnoredAndInactiveChildrenTakeNoSlot) {
    RectTransform& list = Box("List", {0, 0, 300, 300});
    list.gameObject().AddComponent<VerticalLayoutGroup>();
    // Both the inactive item and the ignored badge come before the row, so if either took a slot
    // the row would not begin at the list's top edge.
    Item(list, {10, 50}).gameObject().SetActive(false);
    RectTransform& badge = Item(list, {10, 50});
    badge.gameObject().AddComponent<eng::ui::LayoutElement>().SetIgnoreLayout(true);
    RectTransform& row = Item(list, {10, 50});

    Layout();

    EXPECT_EQ(row.canvasRect().yMax(), 300);
    // The default anchors centre it in the 300 x 300 list: 150 - 5 = 145 and 150 - 25 = 125.
    EXPECT_EQ(badge.canvasRect(), (Rect{145, 125, 10, 50})) << "left where its own anchors put it";
}

TEST_F(LayoutGroups, LabelWithFitterTakesItsTextsSize) {
    // The 10 x 10 box is too small on purpose: the fitter must replace both sides with the text's
    // preferred size, 80 x 24.
    RectTransform& label = Box("Label", {0, 0, 10, 10});
    auto& text = label.gameObject().AddComponent<eng::ui::Text>();
    text.SetFontSize(20);
    text.SetText("金币x500");
    auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    fitter.SetVerticalFit(FitMode::PreferredSize);

    Layout();

    // Two full-width characters and four half-width ones; one line of 1.2 font sizes.
    EXPECT_FLOAT_EQ(label.rect().width, 20 * 2 + 10 * 4);
    EXPECT_FLOAT_EQ(label.rect().height, 24);
}

TEST_F(LayoutGroups, WrappedTextInAVerticalListIsAsTallAsItsLines) {
    RectTransform& list = Box("List", {0, 0, 100, 400});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetControlChildSize(true, true);
    // Stretches the label to the list's full width but leaves its height to the text. The width
    // has to be settled first, because it decides where the lines break.
    group.SetChildForceExpand(true, false);
    RectTransform& label = Item(list, {1, 1});
    auto& text = label.gameObject().AddComponent<eng::ui::Text>();
    text.SetFontSize(20);
    text.SetWrap(true);
    text.SetText("一二三四五六七八九十一二");  // 12 characters of 20: five to a 100-wide line

    Layout();

    EXPECT_EQ(label.rect().width, 100);
    // Lines of 5, 5 and 2 characters make three lines of 24, 72 in all.
    EXPECT_FLOAT_EQ(label.rect().height, 3 * 24);
}

}  // namespace
