/*
 * Checks how canvas groups on ancestors affect a button below them, both in the alpha it is drawn
 * with and in whether it takes taps. The fixture builds a fixed chain of three nested elements,
 * and each test adds groups to the upper ones. Results are read through the image's draw colour
 * and through a simulated press and release. Alpha and interactability are treated as separate:
 * one changes looks, the other input.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using eng::ui::Button;
using eng::ui::CanvasGroup;
using eng::ui::RectTransform;

// Panel > Body > Ok (a button with an image): groups go on Panel and Body.
class CanvasGroups : public uitest::UiTest {
protected:
    // Members are initialised in declaration order and each initialiser uses the one before it, so
    // panel, body, ok and button must stay declared in this order.
    CanvasGroups()
        : panel(Panel("Panel", {0, 0, 400, 400})),
          body(Box(panel.gameObject(), "Body", {0, 0, 400, 400})),
          ok(Panel(body.gameObject(), "Ok", {0, 0, 200, 100})),
          button(ok.gameObject().AddComponent<Button>()) {
        counting = button.onClick().Subscribe([this] { ++clicks; });
    }
    CanvasGroup& GroupOn(RectTransform& rect) { return rect.gameObject().AddComponent<CanvasGroup>(); }
    float OkAlpha() const { return ok.gameObject().GetComponent<eng::ui::Image>()->DrawColor().a; }
    // Presses and releases at one point inside Ok. True means the release reported a clicked
    // object that is still alive.
    bool Tap() {
        Down({50, 50});
        return Up({50, 50}).clicked.IsAlive();
    }

    RectTransform& panel;
    RectTransform& body;
    RectTransform& ok;
    Button& button;
    int clicks = 0;
    eng::Subscription counting;
};

TEST_F(CanvasGroups, AlphasMultiplyDownTheTreeIntoTheImageColour) {
    ok.gameObject().GetComponent<eng::ui::Image>()->SetColor({1, 1, 1, 0.8f});
    GroupOn(panel).SetAlpha(0.5f);
    GroupOn(body).SetAlpha(0.5f);

    // The image's own alpha takes part in the product: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(OkAlpha(), 0.8f * 0.5f * 0.5f);
}

TEST_F(CanvasGroups, DisabledGroupChangesNothing) {
    CanvasGroup& group = GroupOn(panel);
    group.SetAlpha(0);
    group.SetInteractable(false);
    // Alpha 0 and the interactable flag stay set on the group; being disabled is what takes them
    // out of effect.
    group.SetEnabled(false);

    EXPECT_FLOAT_EQ(OkAlpha(), 1);
    EXPECT_TRUE(Tap());
}

TEST_F(CanvasGroups, AlphaIsKeptWithinZeroAndOne) {
    CanvasGroup& group = GroupOn(panel);
    group.SetAlpha(1.7f);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    group.SetAlpha(-1);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
}

TEST_F(CanvasGroups, NonInteractableAncestorTurnsTheButtonOffAndOnAgain) {
    CanvasGroup& outer = GroupOn(panel);
    GroupOn(body);  // an interactable group below does not switch it back on

    outer.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_FALSE(Tap());
    outer.SetInteractable(true);

    EXPECT_TRUE(Tap());
    // The tap made while the group was off must not have been counted, so the total is 1 and not
    // 2.
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasGroups, FadedOutButInteractablePanelStillTakesTaps) {
    GroupOn(panel).SetAlpha(0);
    EXPECT_TRUE(Tap()) << "alpha is looks only: a panel fading in takes taps unless its group says otherwise";
}

}  // namespace
