/*
 * Checks the driver that operates the UI by element path, as a script would in place of a finger.
 * The fixture builds a small shop screen and counts the clicks its button receives, so a test can
 * compare what the driver reports with what the button saw. The tests cover clicks, text reading,
 * dragging and visibility, along with the states in which a tap must be refused and the log lines
 * for elements that do not exist.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "support/CaseName.h"

namespace {

using eng::ui::Button;
using eng::ui::RectTransform;
using eng::ui::UiAutomation;

// Shop > Footer > Buy (a button with a label) and a price text.
class Automation : public uitest::UiTest {
public:
    using UiTest::canvasNode;
    using UiTest::input;
    using UiTest::Panel;

    // Builds the tree from the top down, since each element needs its parent's game object. The
    // names given here are the parts of the paths used in the tests.
    Automation() {
        shop = &Panel("Shop", {0, 0, 720, 1280});
        footer = &Box(shop->gameObject(), "Footer", {0, 0, 720, 200});
        buy = &Panel(footer->gameObject(), "Buy", {220, 50, 280, 96});
        button = &buy->gameObject().AddComponent<Button>();
        // The handler writes to clicks through this, so the subscription is kept as a member
        // beside the counter and not in a local variable.
        counting = button->onClick().Subscribe([this] { ++clicks; });
        Box(buy->gameObject(), "Label", {0, 0, 280, 96}).gameObject().AddComponent<eng::ui::Text>().SetText("购买");
        Box(shop->gameObject(), "Price", {0, 600, 200, 40}).gameObject().AddComponent<eng::ui::Text>().SetText("500");
    }

    RectTransform* shop = nullptr;
    RectTransform* footer = nullptr;
    RectTransform* buy = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    eng::Subscription counting;
};

TEST_F(Automation, ClickByPathTapsTheButtonAndTextsReadBack) {
    UiAutomation ui;

    EXPECT_TRUE(ui.Click("Shop/Footer/Buy"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.TextOf("Shop/Footer/Buy"), "购买") << "a button reads as its label";
    EXPECT_EQ(ui.TextOf("Shop/Price"), "500");
    EXPECT_EQ(ui.FindByName("Buy"), &buy->gameObject());
    EXPECT_EQ(ui.VisibleButtons(), (std::vector<std::string>{"Shop/Footer/Buy"}));
}

TEST_F(Automation, RootedAutomationFindsPathsBelowItsRoot) {
    UiAutomation ui(&shop->gameObject());
    EXPECT_TRUE(ui.Click("Footer/Buy"));
    // The root's own name is not part of a path, so this looks for a Shop below the shop and finds
    // none.
    EXPECT_EQ(ui.Find("Shop/Footer/Buy"), nullptr);
}

struct RefusedCase {
    const char* name;
    // Changes the finished screen just before the click. It takes the fixture as an argument
    // because the table is built without one, and it can reach only what the fixture makes public.
    std::function<void(Automation&)> arrange;
};

class RefusedClick : public Automation, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedClick, TapFailsLikeAPlayersWould) {
    GetParam().arrange(*this);
    UiAutomation ui;
    EXPECT_FALSE(ui.Click("Shop/Footer/Buy"));
    // The return value alone would not show a click that was reported as refused but still reached
    // the button.
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedClick,
    ::testing::Values(RefusedCase{"DispatcherDisabled", [](Automation& t) { t.input().SetEnabled(false); }},
                      RefusedCase{"ButtonNotInteractable", [](Automation& t) { t.button->SetInteractable(false); }},
                      RefusedCase{"CoveredByAnotherPanel",
                                  [](Automation& t) {
                                      // Added to the canvas after the shop and as large as the
                                      // screen, so it lies on top and takes the tap, while the
                                      // button itself stays active and opaque.
                                      Automation::Panel(*t.canvasNode, "Dialog", {0, 0, 720, 1280});
                                  }},
                      RefusedCase{"FadedOut",
                                  [](Automation& t) {
                                      t.button->gameObject().AddComponent<eng::ui::CanvasGroup>().SetAlpha(0);
                                  }},
                      RefusedCase{"Hidden", [](Automation& t) { t.button->gameObject().SetActive(false); }}),
    test::kCaseName);

TEST_F(Automation, MissingElementIsLoggedAndReported) {
    // Has to exist before the calls below, so that it catches what they log.
    eng::LogCapture log;
    UiAutomation ui;

    EXPECT_FALSE(ui.Click("Shop/Footer/Sell"));
    EXPECT_FALSE(ui.Drag("Shop/Slider", {100, 0}));
    EXPECT_FALSE(ui.TextOf("Shop/Title").has_value());

    EXPECT_TRUE(log.Contains("自动点击找不到界面元素 Shop/Footer/Sell"));
    EXPECT_TRUE(log.Contains("自动拖动找不到可见的界面元素 Shop/Slider"));
}

TEST_F(Automation, DragMovesASliderFromItsCentre) {
    auto& slider =
        Panel(shop->gameObject(), "Volume", {160, 800, 400, 40}).gameObject().AddComponent<eng::ui::Slider>();
    slider.SetMaxValue(100);
    UiAutomation ui;

    // The press at the centre stands for 50 of 100, and 100 units along the 400 wide slider add
    // another 25.
    EXPECT_TRUE(ui.Drag("Shop/Volume", {100, 0}));

    EXPECT_FLOAT_EQ(slider.value(), 75);
    // The driver must lift its pointer at the end of the drag, or the next gesture would start
    // with a finger still down.
    EXPECT_FALSE(input().IsPointerDown(UiAutomation::kPointerId));
}

TEST_F(Automation, VisibilityFollowsActivityAndGroupAlpha) {
    UiAutomation ui;
    auto& group = footer->gameObject().AddComponent<eng::ui::CanvasGroup>();
    EXPECT_TRUE(ui.IsVisible("Shop/Footer/Buy"));

    group.SetAlpha(0);
    EXPECT_FALSE(ui.IsVisible("Shop/Footer/Buy"));
    EXPECT_TRUE(ui.VisibleButtons().empty());
    // Undoes the fade first, so that the next check can fail the button only for its inactive
    // parent.
    group.SetAlpha(1);
    footer->gameObject().SetActive(false);

    EXPECT_FALSE(ui.IsVisible("Shop/Footer/Buy"));
    EXPECT_FALSE(ui.IsVisible("Shop/Nowhere"));
}

}  // namespace
