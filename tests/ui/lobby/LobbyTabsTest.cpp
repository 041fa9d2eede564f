/*
 * Checks the lobby's page strip and bottom bar, first the layout arithmetic of a single button,
 * then the running lobby under taps, moves and drags, and last the currency bar. Positions share
 * one scale: Prop -2, Card -1, Room 0, Task 1, Role 2, with progressNum giving the strip's place
 * on it. Slides are over within 0.3 seconds, so tests look a few frames in for the moving state
 * and wait that long for the resting one. The live tests enter with the arrival panels closed, so
 * that nothing covers the buttons.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "meta/InventoryManager.h"
#include "support/CaseName.h"
#include "ui/lobby/BottomBarLayout.h"
#include "ui/lobby/LobbyFixture.h"

namespace {

using wg::LobbyTabEnum;

// The cases fit d = slot - progress, held to -1..1: width is 2 - |d|, x is slot + d / 2, and the
// label alpha is 2 * (1 - |d|), at most 1. For slot 1 at progress 0.25, d is 0.75, which gives
// width 1.25, x 1.375 and alpha 0.5.
struct BarCase {
    const char* name;
    // Place of the button counted from the middle one, -2 at the far left to 2 at the far right.
    float slot;
    // Place of the strip on the same scale; 0.5 is halfway from Room to Task.
    float progress;
    float x;      // in units
    float width;  // in units
    float labelAlpha;
    friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }
};

class BottomBarLayoutCases : public testing::TestWithParam<BarCase> {};

TEST_P(BottomBarLayoutCases, ButtonSitsAndSizesForTheStripPosition) {
    const BarCase& c = GetParam();
    // The table counts in units, so expected lengths are multiplied by this; the alpha is a plain
    // ratio and is not.
    const float unit = 120.0f;
    const wg::BottomItemLayout layout = wg::LayOutBottomItem(c.slot, c.progress, unit);
    EXPECT_FLOAT_EQ(layout.x, c.x * unit);
    EXPECT_FLOAT_EQ(layout.bgWidth, c.width * unit);
    EXPECT_FLOAT_EQ(layout.labelAlpha, c.labelAlpha);
    // The icon rises in step with its label, so at alpha 0.5 it is raised by half the offset.
    EXPECT_FLOAT_EQ(layout.iconRaise, wg::kBottomIconUpOffset * c.labelAlpha);
}

// At rest the five buttons fill the six units exactly; mid-slide they move and resize continuously.
INSTANTIATE_TEST_SUITE_P(
    Lobby, BottomBarLayoutCases,
    testing::Values(BarCase{"FarLeftAtRoom", -2, 0, -2.5f, 1, 0}, BarCase{"LeftOfRoom", -1, 0, -1.5f, 1, 0},
                    BarCase{"RoomSelected", 0, 0, 0, 2, 1}, BarCase{"RightOfRoom", 1, 0, 1.5f, 1, 0},
                    BarCase{"FarRightAtRoom", 2, 0, 2.5f, 1, 0}, BarCase{"RoomHalfwayToTask", 0, 0.5f, -0.25f, 1.5f, 1},
                    BarCase{"TaskHalfwaySelected", 1, 0.5f, 1.25f, 1.5f, 1},
                    BarCase{"QuarterSelectedShowsHalfLabel", 1, 0.25f, 1.375f, 1.25f, 0.5f},
                    BarCase{"RoleSelected", 2, 2, 2, 2, 1}),
    test::kCaseName);

class LobbyTabsTest : public test::LobbyTest {
protected:
    void SetUp() override { EnterLobby(); }
    // Gives 0 when no object has that name.
    float BarItemWidth(const char* button) {
        eng::GameObject* node = ui_.FindByName(button);
        return node != nullptr ? node->GetComponent<eng::ui::RectTransform>()->sizeDelta().x : 0.0f;
    }
};

TEST_F(LobbyTabsTest, LobbyOpensOnTheRoomWithTheRoomButtonTwiceAsWide) {
    EXPECT_EQ(tabs().curTabEnum(), LobbyTabEnum::Room);
    EXPECT_EQ(ActivePages(), "Room");
    EXPECT_TRUE(PanelOpen("Room_Panel"));
    EXPECT_FLOAT_EQ(BarItemWidth("Btn_Room"), 2.0f * BarItemWidth("Btn_Task"));
    // One double button and four single ones make up the six units, so their sum must be the full
    // width of the bar.
    EXPECT_FLOAT_EQ(BarItemWidth("Btn_Room") + 4.0f * BarItemWidth("Btn_Prop"),
                    ui_.FindByName("BottomBar")->GetComponent<eng::ui::RectTransform>()->rect().width);
}

// Only the Room page is active at this point, yet the other four panels must already exist, ready
// for the first slide.
TEST_F(LobbyTabsTest, EveryPageOpensItsOwnPanelWhileTheLobbyLoads) {
    for (const char* name : {"Prop_Panel", "Card_Panel", "Room_Panel", "Task_Panel", "Role_Panel"})
        EXPECT_TRUE(wg::UIManager::Instance()->HasUI(name)) << name;
}

TEST_F(LobbyTabsTest, TappingABottomButtonSlidesBarAndStripToItsPage) {
    ASSERT_TRUE(ui_.Click("SafeArea/BottomBar/Btn_Task"));
    // 6 frames are 0.1 seconds, still inside the slide; the 0.25 seconds further down add 15
    // frames and carry it past its end.
    Frames(6);
    EXPECT_GT(tabs().progressNum(), 0.0f);
    EXPECT_LT(tabs().progressNum(), 1.0f);
    EXPECT_EQ(ActivePages(), "Room Task");
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(tabs().progressNum(), 1.0f);
    EXPECT_EQ(ActivePages(), "Task");
    EXPECT_FLOAT_EQ(BarItemWidth("Btn_Task"), 2.0f * BarItemWidth("Btn_Room"));
    auto* strip = ui_.FindByName("Tabs")->GetComponent<eng::ui::RectTransform>();
    // The strip moves left to show a page on the right, so position 1 is an offset of minus one
    // page width.
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, -tabs().tabContainerWidth());
}

TEST_F(LobbyTabsTest, SlideFromPropToRoleShowsEveryPageOnTheWayAndOnlyRoleAtTheEnd) {
    // Starting at one end makes the slide cross all five pages. One frame into it they must all be
    // active already, not switched on one by one as they come into view.
    tabs().MoveTo(LobbyTabEnum::Prop);
    Seconds(0.3f);
    tabs().MoveTo(LobbyTabEnum::Role);
    Frames(1);
    EXPECT_EQ(ActivePages(), "Prop Card Room Task Role");
    Seconds(0.3f);
    EXPECT_EQ(ActivePages(), "Role");
    EXPECT_FALSE(tabs().sideBarIsShow());
}

TEST_F(LobbyTabsTest, MovingToTheShownPageDoesNothingButRunsTheCallbackAtOnce) {
    int ended = 0;
    tabs().MoveTo(LobbyTabEnum::Room, [&ended] { ++ended; });
    // No frame has run since MoveTo, so the callback must be called inside it.
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(tabs().progressNum(), 0.0f);
    EXPECT_TRUE(tabs().sideBarIsShow());
}

TEST_F(LobbyTabsTest, ASecondMoveDuringASlideContinuesFromWhereTheStripIs) {
    int firstEnded = 0;
    tabs().MoveTo(LobbyTabEnum::Role, [&firstEnded] { ++firstEnded; });
    Frames(6);
    const float midway = tabs().progressNum();
    ASSERT_GT(midway, 0.0f);
    tabs().MoveTo(LobbyTabEnum::Prop);
    Frames(1);
    // One frame after the turn the strip is left of midway but not yet at -2, so it neither jumps
    // to the target nor finishes the first slide.
    EXPECT_LT(tabs().progressNum(), midway);
    EXPECT_GT(tabs().progressNum(), -2.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(tabs().progressNum(), -2.0f);
    EXPECT_EQ(ActivePages(), "Prop");
    // A slide that is replaced drops its callback; code waiting for the end of a move cannot count
    // on being told.
    EXPECT_EQ(firstEnded, 0);
}

struct DragCase {
    const char* name;
    float pages;  // strip dragged leftwards by this share of a page width
    LobbyTabEnum settlesOn;
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

class LobbyDragCases : public LobbyTabsTest, public testing::WithParamInterface<DragCase> {};

TEST_P(LobbyDragCases, ReleasedStripSettlesOnAPage) {
    // The drag is given as a screen distance, so the page width is taken from the screen
    // rectangle.
    const float pageWidth = ui_.FindByName("TabView")->GetComponent<eng::ui::RectTransform>()->screenRect().width;
    ASSERT_TRUE(ui_.Drag("SafeArea/TabView", {-GetParam().pages * pageWidth, 0.0f}, 6));
    Seconds(0.3f);
    EXPECT_EQ(tabs().curTabEnum(), GetParam().settlesOn);
    // The enum runs from 0 to 4 and the strip from -2 to 2, hence the shift: Task is 3 - 2 = 1.
    EXPECT_FLOAT_EQ(tabs().progressNum(), static_cast<float>(GetParam().settlesOn) - 2.0f);
    // ActivePages joins names with spaces, so no space means that no second page is left on.
    EXPECT_EQ(ActivePages().find(' '), std::string::npos) << ActivePages();
}

INSTANTIATE_TEST_SUITE_P(Lobby, LobbyDragCases,
                         testing::Values(DragCase{"ShortDragSnapsBack", 0.1f, LobbyTabEnum::Room},
                                         DragCase{"FlickGoesToTheNextPage", 0.3f, LobbyTabEnum::Task},
                                         DragCase{"RightwardFlickGoesToThePreviousPage", -0.3f, LobbyTabEnum::Card},
                                         DragCase{"LongDragLandsOnTheNearestPage", 1.6f, LobbyTabEnum::Role},
                                         DragCase{"DragPastTheLastPageStopsThere", 4.0f, LobbyTabEnum::Role}),
                         test::kCaseName);

TEST_F(LobbyTabsTest, CurrencyBarFollowsEveryBalanceChange) {
    auto* inventory = wg::InventoryManager::Instance();
    const int coins = inventory->GetCurrencyCount(wg::CurrencyType::Coin);
    EXPECT_EQ(ui_.TextOf("SafeArea/TopBar/Coin/Text"), std::to_string(coins));
    // No frame runs between the change and the reading, so the labels must be updated by the
    // change itself.
    inventory->AddCurrencyCount(wg::CurrencyType::Coin, 250);
    inventory->AddCurrencyCount(wg::CurrencyType::RandomCoupon, 2);
    EXPECT_EQ(ui_.TextOf("SafeArea/TopBar/Coin/Text"), std::to_string(coins + 250));
    EXPECT_EQ(ui_.TextOf("SafeArea/TopBar/Dice/Text"),
              std::to_string(inventory->GetCurrencyCount(wg::CurrencyType::RandomCoupon)));
}

struct PlusCase {
    const char* name;
    // Object name in the top bar, not the currency's name: Dice shows the RandomCoupon balance.
    const char* item;
    const char* panel;
    friend void PrintTo(const PlusCase& c, std::ostream* os) { *os << c.name; }
};

class CurrencyPlusCases : public LobbyTabsTest, public testing::WithParamInterface<PlusCase> {};

TEST_P(CurrencyPlusCases, PlusButtonOpensItsOfferAndTakesNothing) {
    auto* inventory = wg::InventoryManager::Instance();
    const int coins = inventory->GetCurrencyCount(wg::CurrencyType::Coin);
    ASSERT_TRUE(ui_.Click(std::string("SafeArea/TopBar/") + GetParam().item + "/AddBtn"));
    EXPECT_TRUE(wg::UIManager::Instance()->HasUI(GetParam().panel));
    EXPECT_EQ(inventory->GetCurrencyCount(wg::CurrencyType::Coin), coins);
}

INSTANTIATE_TEST_SUITE_P(Lobby, CurrencyPlusCases,
                         testing::Values(PlusCase{"Coins", "Coin", "Limit_Panel"},
                                         PlusCase{"Fragments", "Fragment", "Limit_Panel"},
                                         PlusCase{"DiceExchange", "Dice", "Change_Panel"}),
                         test::kCaseName);

}  // namespace
