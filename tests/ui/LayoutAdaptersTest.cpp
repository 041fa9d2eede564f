/*
 * Checks components that refit a UI element to the screen's safe area or to its parent, by reading
 * the element's anchors, position and size afterwards. A test that needs a given phone installs a
 * fixed screen first, then builds the element, and adds the adapter last. The area and top
 * adapters are checked straight after they are added, with no frame run, while the bottom height
 * tests run a frame before they expect the new size. Safe area state is reset when a phone is
 * installed and again at teardown, so one test's screen does not reach the next.
 */
#include "ui/LayoutAdapters.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"
#include "framework/SafeAreaUtils.h"
#include "support/CaseName.h"
#include "support/TestSupport.h"

namespace {

using eng::Rect;
using eng::Vec2;

class LayoutAdaptersTest : public test::RuntimeTest {
protected:
    void UsePhone(Vec2 screen, Rect safe) {
        runtime().SetDevice(std::make_unique<uitest::FixedScreen>(screen, safe));
        // The reset follows the device change, so nothing SafeAreaUtils holds from an earlier
        // screen is used with this one.
        wg::SafeAreaUtils::ResetForTests();
    }
    void TearDown() override {
        wg::SafeAreaUtils::ResetForTests();
        RuntimeTest::TearDown();
    }
    // An element with a size offset to clear, under a canvas.
    eng::ui::RectTransform& Element() {
        auto& canvas = scene().CreateObject("Canvas");
        canvas.AddComponent<eng::ui::Canvas>();
        auto& rect = eng::ui::CreateElement(canvas, "Element");
        // Both values are non-zero, so a size of zero later can only come from the adapter.
        rect.SetSizeDelta({30.0f, 40.0f});
        return rect;
    }
};

struct AreaCase {
    const char* name;
    // True tests CustomMaxAreaAdapter, false SafeAreaAdapter.
    bool customMax;
    Vec2 screen;
    // Given as x, y, width and height in pixels, with y counted from the bottom. A rect of {0, 60,
    // 1080, 2240} on a 2400 high screen leaves 60 pixels free below and 100 above, which gives
    // anchors 60/2400 = 0.025 and 2300/2400.
    Rect safe;
    Vec2 anchorMin;
    Vec2 anchorMax;
    friend void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }
};

class AreaAdapters : public LayoutAdaptersTest, public testing::WithParamInterface<AreaCase> {};

TEST_P(AreaAdapters, ElementCoversTheAllowedPartOfTheScreen) {
    const AreaCase& c = GetParam();
    UsePhone(c.screen, c.safe);
    eng::ui::RectTransform& rect = Element();
    if (c.customMax) {
        rect.gameObject().AddComponent<wg::CustomMaxAreaAdapter>();
    } else {
        rect.gameObject().AddComponent<wg::SafeAreaAdapter>();
    }
    EXPECT_NEAR(rect.anchorMin().x, c.anchorMin.x, 1e-5f);
    EXPECT_NEAR(rect.anchorMin().y, c.anchorMin.y, 1e-5f);
    EXPECT_NEAR(rect.anchorMax().x, c.anchorMax.x, 1e-5f);
    EXPECT_NEAR(rect.anchorMax().y, c.anchorMax.y, 1e-5f);
    // With no size offset the element is exactly as large as the area between its anchors.
    EXPECT_EQ(rect.sizeDelta(), Vec2(0.0f, 0.0f));
}

// The custom cases limit the long side to twice the short one. On 1080x2400 that allows 2160, so
// 240 pixels are left over, 120 at each end, and 120/2400 = 0.05. With a safe height of 2300 the
// rest is 140, so the area runs from 70 to 2230. A safe height of 1820 is already below 2160 and
// is kept whole.
INSTANTIATE_TEST_SUITE_P(
    LayoutAdapters, AreaAdapters,
    testing::Values(
        AreaCase{"SafeAreaPortraitNotch", false, {1080, 2400}, {0, 60, 1080, 2240}, {0, 0.025f}, {1, 2300.0f / 2400}},
        AreaCase{"SafeAreaLandscapeNotch",
                 false,
                 {2400, 1080},
                 {100, 0, 2200, 1080},
                 {100.0f / 2400, 0},
                 {2300.0f / 2400, 1}},
        AreaCase{"CustomTallPortraitCentred", true, {1080, 2400}, {0, 0, 1080, 2400}, {0, 0.05f}, {1, 0.95f}},
        AreaCase{"CustomWideLandscapeCentred", true, {2400, 1080}, {0, 0, 2400, 1080}, {0.05f, 0}, {0.95f, 1}},
        AreaCase{"CustomPortraitWithinRatioKeepsSafeArea",
                 true,
                 {1080, 1920},
                 {0, 0, 1080, 1820},
                 {0, 0},
                 {1, 1820.0f / 1920}},
        AreaCase{"CustomNotchedPortraitCentredOnSafeArea",
                 true,
                 {1080, 2400},
                 {0, 0, 1080, 2300},
                 {0, 70.0f / 2400},
                 {1, 2230.0f / 2400}}),
    test::kCaseName);

TEST_F(LayoutAdaptersTest, CustomMaxAreaStoresTheRatioOrientedToTheScreen) {
    UsePhone({2400, 1080}, {0, 0, 2400, 1080});
    auto& adapter = Element().gameObject().AddComponent<wg::CustomMaxAreaAdapter>();
    // Width comes first in the ratio, so a screen wider than it is high gives 18 by 9.
    EXPECT_EQ(adapter.maxAreaRatio, Vec2(18.0f, 9.0f));
}

struct TopCase {
    const char* name;
    float safeTop;  // pixels the notch hides at the top
    float authoredY;
    float adaptedY;
    friend void PrintTo(const TopCase& c, std::ostream* os) { *os << c.name; }
};

class TopAdapter : public LayoutAdaptersTest, public testing::WithParamInterface<TopCase> {};

TEST_P(TopAdapter, ElementKeepsItsDistanceFromTheScreensTopButNeverLeavesItsParent) {
    const TopCase& c = GetParam();
    // The safe rect starts at the bottom edge, so a smaller height takes its pixels from the top.
    UsePhone({1080, 2400}, {0, 0, 1080, 2400 - c.safeTop});
    eng::ui::RectTransform& rect = Element();
    // The x of 12 must come through unchanged, as the adapter moves the element only vertically.
    rect.SetAnchoredPosition({12.0f, c.authoredY});
    rect.gameObject().AddComponent<wg::TopUIAdapter>();
    EXPECT_EQ(rect.anchoredPosition(), Vec2(12.0f, c.adaptedY));
}

// The rows fit y = -max(0, |authoredY| - safeTop): 50 above becomes 50 below, 100 less a notch of
// 80 leaves 20, and 50 less 80 stops at 0.
INSTANTIATE_TEST_SUITE_P(LayoutAdapters, TopAdapter,
                         testing::Values(TopCase{"NoNotchAuthoredAbove", 0, 50, -50},
                                         TopCase{"NotchTakesItsPart", 80, -100, -20},
                                         TopCase{"NotchDeeperThanTheElement", 80, -50, 0}),
                         test::kCaseName);

TEST_F(LayoutAdaptersTest, BottomHeightFixStretchesDownToTheGapAfterTheCreationFramesLayout) {
    UsePhone({720, 1280}, {0, 0, 720, 1280});
    eng::ui::RectTransform& parent = Element();
    parent.SetSizeDelta({400.0f, 400.0f});
    eng::ui::RectTransform& rect = eng::ui::CreateElement(parent.gameObject(), "List");
    rect.SetAnchoredPosition({0.0f, 100.0f});
    rect.SetSizeDelta({300.0f, 10.0f});
    auto& fix = rect.gameObject().AddComponent<wg::UIBottomHeightFix>();
    fix.bottomHeight = 50.0f;
    // Adding the component changes nothing yet, which is why bottomHeight can still be set after
    // AddComponent.
    EXPECT_EQ(rect.sizeDelta(), Vec2(300.0f, 10.0f));
    parent.canvas()->RebuildIfDirty();  // the creation frame's layout pass
    Frames(1);
    // From y 100 down to 50 above the parent's bottom edge at -200.
    EXPECT_EQ(rect.sizeDelta(), Vec2(300.0f, 250.0f));
}

// With no parent to measure against, width and height both become zero instead of keeping the
// authored 300 by 10.
TEST_F(LayoutAdaptersTest, BottomHeightFixWithoutAParentElementClearsTheSize) {
    auto& rect = scene().CreateObject("Loose").AddComponent<eng::ui::RectTransform>();
    rect.SetSizeDelta({300.0f, 10.0f});
    rect.gameObject().AddComponent<wg::UIBottomHeightFix>();
    Frames(1);
    EXPECT_EQ(rect.sizeDelta(), Vec2(0.0f, 0.0f));
}

}  // namespace
