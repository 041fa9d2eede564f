/*
 * Exercises the panel manager by opening and closing probe panels by name, advancing frames, and
 * comparing the log of hooks that each probe keeps. An open first reserves the name, then loads
 * the template, then creates the panel and runs its hooks and animation. Two views of the state
 * are checked side by side: HasUI and GetUI tell what the manager has registered, while
 * InstanceCount tells which objects still exist, and the two differ while a panel loads or closes.
 */
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PanelFixture.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "framework/IPanelOpener.h"
#include "ui/UIBaseAnimation.h"

namespace {

using test::ProbePanel;

class UIManagerTest : public test::PanelTest {};

// The name counts as taken from the first request on, although GetUI stays null until the panel
// exists. The second open therefore joins the pending one, and both its data and its callback are
// dropped.
TEST_F(UIManagerTest, TwoOpensInOneFrameMakeOnePanelWithTheFirstCallsData) {
    std::string heard;
    manager().OpenUI(kPlain, 1, nullptr, wg::UIOpenCloseCb{[&] { heard += "first "; }, {}}, {});
    manager().OpenUI(kPlain, 2, nullptr, wg::UIOpenCloseCb{[&] { heard += "second "; }, {}}, {});
    EXPECT_TRUE(manager().HasUI(kPlain));
    EXPECT_EQ(manager().GetUI(kPlain), nullptr);  // still loading
    Frames(2);
    EXPECT_EQ(InstanceCount(kPlain), 1);
    EXPECT_EQ(Probe(kPlain)->Calls(), "OnOpen(1) OnOpenAnimEnd");
    EXPECT_EQ(heard, "first ");
}

TEST_F(UIManagerTest, ReopeningRunsTheHooksOnTheSameObjectWithoutAnimation) {
    ProbePanel& panel = OpenNow(kScale, 1);
    // Lets the opening animation finish and its hooks be logged, so that what follows comes from
    // the reopen alone. No frame runs between the reopen and the checks: hooks, progress and
    // callback all happen inside the call.
    Seconds(0.5f);
    panel.calls.clear();
    std::vector<float> progress;
    std::string heard;
    manager().OpenUI(kScale, 2, nullptr, wg::UIOpenCloseCb{[&] { heard += "open"; }, {}},
                     [&](float f) { progress.push_back(f); });
    EXPECT_EQ(Probe(kScale), &panel);
    EXPECT_EQ(panel.Calls(), "OnClose OnOpen(2) OnOpenAnimEnd");
    EXPECT_EQ(panel.transform().localScale().x, 1.0f);
    EXPECT_EQ(runtime().tweens().ActiveCount(), 0u);
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_EQ(heard, "open");
    EXPECT_EQ(InstanceCount(kScale), 1);
}

TEST_F(UIManagerTest, ReopeningReplacesTheCloseCallbackEvenWithNone) {
    int closes = 0;
    manager().OpenUI(kPlain, 1, nullptr, wg::UIOpenCloseCb{{}, [&] { ++closes; }}, {});
    Frames(1);
    // An empty pair still overwrites the stored callbacks, so the close function given by the
    // first open is gone and the count stays at zero.
    manager().OpenUI(kPlain, 2, nullptr, wg::UIOpenCloseCb{}, {});
    manager().CloseUI(kPlain);
    EXPECT_EQ(closes, 0);
}

TEST_F(UIManagerTest, ClosingWhileLoadingNeverShowsThePanel) {
    int opens = 0;
    manager().OpenUI(kPlain, 1, nullptr, wg::UIOpenCloseCb{[&] { ++opens; }, {}}, {});
    manager().CloseUI(kPlain);
    EXPECT_FALSE(manager().HasUI(kPlain));
    // The close frees the name at once, but the load is already under way. These frames let it
    // finish, to show that a template arriving late creates no panel.
    Frames(3);
    EXPECT_EQ(InstanceCount(kPlain), 0);
    EXPECT_EQ(opens, 0);
    EXPECT_FALSE(manager().HasUI(kPlain));
}

TEST_F(UIManagerTest, OpenCallbackRunsBeforeTheOpenAnimationEndsAndCloseCallbackBeforeTheCloseAnimation) {
    ProbePanel* panel = nullptr;
    std::string heardAt;
    // Both callbacks copy the hook log at the moment they run, which pins down their place among
    // the hooks. The close callback reads the panel through a pointer captured by reference, so
    // that pointer must be set before the panel is closed.
    manager().OpenUI(kScale, 1, nullptr,
                     wg::UIOpenCloseCb{[&] { heardAt += "open after [" + Probe(kScale)->Calls() + "] "; },
                                       [&] { heardAt += "close after [" + panel->Calls() + "]"; }},
                     {});
    Frames(1);
    panel = Probe(kScale);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(heardAt, "open after [OnOpen(1)] ");
    Seconds(0.3f);
    EXPECT_EQ(panel->Calls(), "OnOpen(1) OnOpenAnimEnd");

    panel->calls.clear();
    panel->CloseUI();
    EXPECT_EQ(heardAt, "open after [OnOpen(1)] close after [OnClose]");
    EXPECT_EQ(InstanceCount(kScale), 1);  // closing
    // The name is released when the close begins, while the object lives on until its animation
    // ends.
    EXPECT_FALSE(manager().HasUI(kScale));
    Seconds(0.3f);
    EXPECT_EQ(InstanceCount(kScale), 0);
}

TEST_F(UIManagerTest, ScaleOpenAnimationOvershootsThenLandsOnFullSizeAtTwoTenthsOfASecond) {
    ProbePanel& panel = OpenNow(kScale);
    float largest = panel.transform().localScale().x;
    EXPECT_LT(largest, 1.0f);
    for (int frame = 0; frame < 12; ++frame) {  // 0.2 s
        Frames(1);
        // The overshoot lasts a few frames and is gone by the end, so the largest scale has to be
        // sampled on each frame.
        largest = std::max(largest, panel.transform().localScale().x);
    }
    EXPECT_GT(largest, 1.01f);
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1.0f);
    EXPECT_EQ(panel.Calls(), "OnOpen(0) OnOpenAnimEnd");
}

struct AnimCase {
    const char* panel;
    eng::Ease openEase;
    friend void PrintTo(const AnimCase& c, std::ostream* os) { *os << c.panel; }
};

class UIManagerOpenAnim : public UIManagerTest, public testing::WithParamInterface<AnimCase> {
protected:
    float Shown(ProbePanel& panel) {
        // The two panels animate different properties: one its scale, the other the alpha of its
        // canvas group. Building a string makes the comparison go by characters instead of by
        // pointer.
        if (std::string(GetParam().panel) == kScale) return panel.transform().localScale().x;
        return panel.gameObject().GetComponent<eng::ui::CanvasGroup>()->alpha();
    }
};

TEST_P(UIManagerOpenAnim, OpenFollowsItsCurveAndCloseGoesToZeroBeforeTheDestroy) {
    ProbePanel& panel = OpenNow(GetParam().panel);
    const float startShown = Shown(panel);  // the first step of the open already ran
    Frames(5);                              // 6 of 12 steps: half-way
    // Half of the time is not half of the value on these curves. A cubic ease-out at 0.5 gives 1 -
    // 0.5 * 0.5 * 0.5 = 0.875, so a linear animation would fail here.
    EXPECT_NEAR(Shown(panel), eng::Evaluate(GetParam().openEase, 0.5f), 0.02f) << startShown;
    Frames(7);
    EXPECT_FLOAT_EQ(Shown(panel), 1.0f);

    panel.CloseUI();
    Frames(6);
    const float halfClosed = Shown(panel);
    EXPECT_GT(halfClosed, 0.0f);
    EXPECT_LT(halfClosed, 1.0f);
    // Six frames have run, so this makes thirteen: the twelve steps of the close and one more for
    // the destroy to take effect.
    Frames(7);
    EXPECT_EQ(InstanceCount(GetParam().panel), 0);
}

INSTANTIATE_TEST_SUITE_P(UIManager, UIManagerOpenAnim,
                         testing::Values(AnimCase{"Scale_Panel", eng::Ease::OutBack},
                                         AnimCase{"Fade_Panel", eng::Ease::OutCubic}),
                         [](const auto& info) { return std::string(info.param.panel); });

TEST_F(UIManagerTest, AClosingPanelCanOpenAgainWhileItsCloseAnimationPlays) {
    ProbePanel& first = OpenNow(kScale);
    Seconds(0.3f);
    first.CloseUI();
    manager().OpenUI(kScale, 7);
    Frames(1);
    // The old object is still shrinking and the new one has its own instance. When the old one is
    // finally destroyed, it must not take the new registration of the same name with it.
    EXPECT_EQ(InstanceCount(kScale), 2);
    ASSERT_NE(Probe(kScale), nullptr);
    EXPECT_NE(Probe(kScale), &first);
    Seconds(0.3f);
    EXPECT_EQ(InstanceCount(kScale), 1);
    EXPECT_EQ(Probe(kScale)->Calls(), "OnOpen(7) OnOpenAnimEnd");
}

TEST_F(UIManagerTest, ClosingAnUnknownNameOrAnUnregisteredPanelDoesNothing) {
    ProbePanel& panel = OpenNow(kPlain);
    manager().CloseUI("Nothing_Panel");
    manager().CloseUI("");
    // The cast selects the overload that takes a panel pointer.
    manager().CloseUI(static_cast<wg::UIBase*>(nullptr));
    EXPECT_EQ(Probe(kPlain), &panel);
    EXPECT_EQ(panel.Calls(), "OnOpen(0) OnOpenAnimEnd");
}

struct FailedOpenCase {
    const char* name;
    const char* logged;
};

TEST_F(UIManagerTest, AFailedOpenIsLoggedAndALaterOpenTriesAgain) {
    for (const FailedOpenCase& c : {FailedOpenCase{"Missing_Panel", "面板模板不存在: Missing_Panel"},
                                    FailedOpenCase{"NoBase_Panel", "面板模板缺少UIBase: NoBase_Panel"}}) {
        manager().OpenUI(c.name, {});
        Frames(2);
        EXPECT_TRUE(log_.Contains(c.logged)) << c.name;
        EXPECT_FALSE(manager().HasUI(c.name)) << c.name;
        EXPECT_EQ(InstanceCount(c.name), 0) << c.name;
    }
    // The name failed above because its address had no template. Now it has one, and the open
    // succeeds since the earlier failure left nothing registered under that name.
    runtime().assets().AddVirtual("UI/Missing_Panel", test::ProbeTemplate("Missing_Panel", 0, 0));
    manager().OpenUI("Missing_Panel", {});
    Frames(1);
    EXPECT_NE(manager().GetUI("Missing_Panel"), nullptr);
}

// A flow waiting on a panel that cannot open goes on at once, with one log line per name.
TEST_F(UIManagerTest, AFlowPanelThatCannotOpenRunsItsSkipOnceEachTimeAndLogsOnce) {
    for (const char* name : {"Missing_Panel", "NoBase_Panel"}) {
        int skips = 0;
        for (int attempt = 0; attempt < 2; ++attempt) {
            wg::Panels::OpenUIOrSkip(name, {}, [&] { ++skips; });
            // Lets the failed open run its course, so the second attempt starts afresh.
            Frames(2);
        }
        EXPECT_EQ(skips, 2) << name;
        EXPECT_EQ(log_.Count(std::string(wg::kPanelSkippedMessage) + ": " + name), 1) << name;
        EXPECT_FALSE(manager().HasUI(name)) << name;
    }
}

TEST_F(UIManagerTest, AFlowPanelThatOpensNeverRunsItsSkip) {
    bool skipped = false;
    wg::Panels::OpenUIOrSkip(kPlain, 3, [&] { skipped = true; });
    Frames(2);
    ASSERT_NE(Probe(kPlain), nullptr);
    EXPECT_EQ(Probe(kPlain)->Calls(), "OnOpen(3) OnOpenAnimEnd");
    EXPECT_FALSE(skipped);
}

TEST_F(UIManagerTest, APanelDestroyedWithItsParentCanOpenAgain) {
    eng::GameObject& screen = scene().CreateObject("SceneScreen");
    manager().OpenUI(kPlain, 1, &screen, std::nullopt, {});
    Frames(1);
    ASSERT_NE(manager().GetUI(kPlain), nullptr);
    // The panel dies with its parent and CloseUI is never called, so the manager must notice the
    // loss itself or the name would stay taken.
    eng::Destroy(screen);
    Frames(1);
    manager().OpenUI(kPlain, 2);
    Frames(1);
    ASSERT_NE(Probe(kPlain), nullptr);
    EXPECT_EQ(Probe(kPlain)->Calls(), "OnOpen(2) OnOpenAnimEnd");
}

TEST_F(UIManagerTest, OpenUIMoreMakesAnUnregisteredInstanceEachCall) {
    manager().OpenUIMore(kPlain, 1, nullptr, std::nullopt, {});
    manager().OpenUIMore(kPlain, 2, nullptr, std::nullopt, {});
    Frames(1);
    EXPECT_EQ(InstanceCount(kPlain), 2);
    EXPECT_FALSE(manager().HasUI(kPlain));
    // Closing goes by registered name and these two instances have none, so the call finds nothing
    // and both remain after the frame that would have removed them.
    manager().CloseUI(kPlain);
    Frames(1);
    EXPECT_EQ(InstanceCount(kPlain), 2);
}

TEST_F(UIManagerTest, CloseAllClosesWithoutAnimationsOrCloseCallbacks) {
    int closes = 0;
    manager().OpenUI(kScale, 1, nullptr, wg::UIOpenCloseCb{{}, [&] { ++closes; }}, {});
    manager().OpenUI(kFade, 1);
    Frames(1);
    // The pointer is fetched before CloseAll and read before the next frame, while the object
    // still exists. OnOpenAnimEnd is missing from the expected log because the close comes one
    // frame into the opening animation.
    ProbePanel* scale = Probe(kScale);
    manager().CloseAll();
    EXPECT_EQ(scale->Calls(), "OnOpen(1) OnClose OnCloseAnimEnd");
    Frames(1);
    EXPECT_EQ(InstanceCount(kScale) + InstanceCount(kFade), 0);
    EXPECT_EQ(closes, 0);
}

TEST_F(UIManagerTest, BlockTurnsTheScreensInputOffUntilClosed) {
    auto& input = runtime().ui().input();
    // Closing a block that was never opened must leave the input on and not upset the open that
    // follows.
    manager().CloseBlock();
    EXPECT_TRUE(input.enabled());
    manager().OpenBlock();
    EXPECT_FALSE(input.enabled());
    manager().CloseBlock();
    EXPECT_TRUE(input.enabled());
}

TEST_F(UIManagerTest, GameCodeOpensPanelsThroughTheManager) {
    wg::Panels::OpenUI(kPlain, 5);
    Frames(1);
    ASSERT_NE(Probe(kPlain), nullptr);
    EXPECT_EQ(Probe(kPlain)->Calls(), "OnOpen(5) OnOpenAnimEnd");
}

}  // namespace
