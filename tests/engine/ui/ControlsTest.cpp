/*
 * Drives buttons, toggles, toggle groups and sliders through simulated pointers and through their
 * setters, then checks state, look and notifications. Pointer tests go down, optionally drag, and
 * come up at canvas positions, so the rectangles given to the panels decide which control is hit.
 * Listeners record what they hear, which lets a test tell a change that is announced from one that
 * is silent or no change at all. Subscriptions are held in locals or containers for the length of
 * the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/CaseName.h"

namespace {

using eng::Rect;
using eng::Vec2;
using eng::ui::Button;
using eng::ui::RectTransform;
using eng::ui::Slider;
using eng::ui::Toggle;
using eng::ui::ToggleGroup;

class Controls : public uitest::UiTest {
protected:
    void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }
};

TEST_F(Controls, HeldButtonDarkensAndShrinksAndComesBackOnRelease) {
    RectTransform& rect = Panel("Start", {0, 0, 280, 96});
    auto& button = rect.gameObject().AddComponent<Button>();
    const auto* image = rect.gameObject().GetComponent<eng::ui::Image>();
    // A scale other than 1 shows that the press multiplies the authored scale, and that the
    // release restores 2 instead of resetting to 1.
    rect.transform().SetLocalScale({2, 2, 1});

    Down({100, 50});
    EXPECT_FLOAT_EQ(rect.transform().localScale().x, 2 * Button::kPressedScale);
    EXPECT_FLOAT_EQ(image->DrawColor().r, Button::kPressedShade);
    EXPECT_TRUE(button.pressed());

    Up({100, 50});
    EXPECT_FLOAT_EQ(rect.transform().localScale().x, 2);
    EXPECT_EQ(image->DrawColor(), eng::Color::White());
}

TEST_F(Controls, HiddenWhileHeldButtonGetsItsLookBack) {
    RectTransform& rect = Panel("Start", {0, 0, 280, 96});
    auto& button = rect.gameObject().AddComponent<Button>();

    Down({100, 50});
    // No release follows, so hiding the object must by itself end the press and undo the shrink.
    rect.gameObject().SetActive(false);

    EXPECT_FALSE(button.pressed());
    EXPECT_FLOAT_EQ(rect.transform().localScale().x, 1) << "a pooled panel shown again must not stay shrunk";
}

TEST_F(Controls, ButtonTurnedNonInteractableBeforeReleaseDoesNotClick) {
    auto& button = Panel("Buy", {0, 0, 200, 80}).gameObject().AddComponent<Button>();
    int clicks = 0;
    const eng::Subscription counting = button.onClick().Subscribe([&clicks] { ++clicks; });

    Down({50, 40});
    // Interactability is checked again at release: the press was accepted, but the click is
    // dropped and the pressed state still ends.
    button.SetInteractable(false);
    Up({50, 40});

    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.pressed());
}

TEST_F(Controls, ClickListenerMayDestroyItsButton) {
    RectTransform& rect = Panel("Close", {0, 0, 72, 72});
    auto& button = rect.gameObject().AddComponent<Button>();
    int later = 0;
    // Subscribed before the counting listener, so the button is destroyed while a later listener
    // is still waiting its turn.
    const eng::Subscription closing = button.onClick().Subscribe([&rect] { eng::Destroy(rect.gameObject()); });
    const eng::Subscription counting = button.onClick().Subscribe([&later] { ++later; });

    Tap({30, 30});
    // The lookup for the closed button is made after a whole frame, by which time the destroyed
    // object must be gone from the canvas.
    Frames(1);

    EXPECT_EQ(later, 1) << "listeners present when the click started all run";
    EXPECT_EQ(canvasNode->Find("Close"), nullptr);
}

// A screen listening to a button elsewhere: a listener held until disabled
// stops when the screen is hidden, one held until destroyed (a panel's own
// buttons) only when it is destroyed.
TEST_F(Controls, ClickListenerEndsWithTheSpanOfItsOwnerItWasAddedFor) {
    auto& button = Panel("Buy", {0, 0, 200, 80}).gameObject().AddComponent<Button>();
    eng::GameObject& screen = scene().CreateObject("Screen");
    auto& owner = screen.AddComponent<eng::Component>();
    std::vector<std::string> heard;
    // No span is given, so this listener gets the default one, which ends when the owner is
    // disabled.
    button.onClick().AddListener(owner, [&heard] { heard.push_back("while shown"); });
    button.onClick().AddListener(
        owner, [&heard] { heard.push_back("until destroyed"); }, eng::OwnerBound::Span::UntilDestroyed);

    screen.SetActive(false);
    Tap({50, 40});
    EXPECT_EQ(heard, (std::vector<std::string>{"until destroyed"}));
    // No frame is run between the destruction and the next tap, so the remaining listener has to
    // be gone at once, which the listener count of 0 confirms.
    eng::Destroy(screen);
    Tap({50, 40});
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(button.onClick().listenerCount(), 0u);
}

// Adds toggles with a checkmark child to the tap helper. Tests that use a group push their toggles
// into the shared list, and States() reports them in that order.
class Toggles : public Controls {
protected:
    Toggle& MakeToggle(eng::GameObject& parent, std::string name, float x) {
        RectTransform& rect = Panel(parent, std::move(name), {x, 0, 100, 100});
        // The checkmark covers just a 10 x 10 corner, so taps at the middle of the 100 x 100
        // toggle land on the toggle's own panel. It is created before SetCheckmark names it.
        Panel(rect.gameObject(), "Checkmark", {0, 0, 10, 10});
        Toggle& toggle = rect.gameObject().AddComponent<Toggle>();
        toggle.SetCheckmark("Checkmark");
        return toggle;
    }
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (const Toggle* t : toggles) out.push_back(t->isOn());
        return out;
    }
    std::vector<Toggle*> toggles;
};

TEST_F(Toggles, ClickFlipsTheToggleShowsItsCheckmarkAndTellsListeners) {
    Toggle& music = MakeToggle(*canvasNode, "Music", 0);
    std::vector<bool> heard;
    const eng::Subscription listening = music.onValueChanged().Subscribe([&heard](bool on) { heard.push_back(on); });

    Tap({50, 50});
    EXPECT_TRUE(music.isOn());
    EXPECT_TRUE(music.gameObject().Find("Checkmark")->activeSelf());
    Tap({50, 50});

    EXPECT_FALSE(music.isOn());
    EXPECT_FALSE(music.gameObject().Find("Checkmark")->activeSelf());
    // One call per change, carrying the new state: the first tap reports true and the second
    // false.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(Toggles, GroupKeepsOneTabOnAndItStaysOnWhenClickedAgain) {
    RectTransform& tabs = Box("Tabs", {0, 0, 300, 100});
    auto& group = tabs.gameObject().AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        // Tabs are 100 wide and placed side by side, so tab i covers x from 100 * i to 100 * i +
        // 100 and a tap at x = 150 lands on the second one.
        toggles.push_back(&MakeToggle(tabs.gameObject(), "Tab" + std::to_string(i), 100.0f * i));
        toggles.back()->SetGroup(&group);
    }
    // Turned on before the listener is added, so what is counted afterwards comes from the taps
    // alone.
    toggles[0]->SetIsOn(true);
    int offCalls = 0;
    const eng::Subscription listening =
        toggles[0]->onValueChanged().Subscribe([&offCalls](bool on) { offCalls += on ? 0 : 1; });

    Tap({150, 50});
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(offCalls, 1);
    // Tapping the tab that is already on would switch a lone toggle off. Here the group refuses,
    // since switching off was not allowed.
    Tap({150, 50});

    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);
}

TEST_F(Toggles, SilentChangeInAGroupStillTurnsTheOthersOffSilently) {
    RectTransform& tabs = Box("Tabs", {0, 0, 300, 100});
    auto& group = tabs.gameObject().AddComponent<ToggleGroup>();
    int heard = 0;
    std::vector<eng::Subscription> listening;
    for (int i = 0; i < 2; ++i) {
        toggles.push_back(&MakeToggle(tabs.gameObject(), "Tab" + std::to_string(i), 100.0f * i));
        toggles.back()->SetGroup(&group);
        listening.push_back(toggles.back()->onValueChanged().Subscribe([&heard](bool) { ++heard; }));
    }
    // Gives the group an active tab first, so the next silent change has something to turn off.
    toggles[0]->SetIsOnWithoutNotify(true);

    toggles[1]->SetIsOnWithoutNotify(true);

    EXPECT_EQ(States(), (std::vector<bool>{false, true}));
    // Neither the toggle that was set nor the one the group turned off may notify, or a silent
    // refresh of the screen would set off its listeners.
    EXPECT_EQ(heard, 0);
}

TEST_F(Toggles, GroupAllowingSwitchOffLetsTheLastTabGoOff) {
    RectTransform& tabs = Box("Tabs", {0, 0, 300, 100});
    auto& group = tabs.gameObject().AddComponent<ToggleGroup>();
    // Without this permission the tap below would leave the tab on, as in the test of three tabs.
    group.SetAllowSwitchOff(true);
    Toggle& only = MakeToggle(tabs.gameObject(), "Tab", 0);
    only.SetGroup(&group);
    only.SetIsOn(true);

    Tap({50, 50});

    EXPECT_FALSE(only.isOn());
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

// One row of the clamping table: the maximum and the value to set, then the value and the fraction
// of the range expected back.
struct SliderCase {
    const char* name;
    float maxValue;
    float set;
    float expectedValue;
    float expectedNormalized;
};

class SliderValues : public Controls, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValues, ValueIsClampedIntoTheRange) {
    const SliderCase& c = GetParam();
    auto& slider = Panel("Hp", {0, 0, 200, 20}).gameObject().AddComponent<Slider>();
    // The maximum goes in first because SetValue clamps against the range. With 200 in place, 500
    // becomes 200 and 50 stays, giving 50 / 200 = 0.25.
    slider.SetMaxValue(c.maxValue);
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expectedValue);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), c.expectedNormalized);
}

// The last two rows cover a range with no length. Value and fraction must both be 0 there, so the
// fraction cannot be a plain division by the maximum.
INSTANTIATE_TEST_SUITE_P(Table, SliderValues,
                         ::testing::Values(SliderCase{"InRange", 200, 50, 50, 0.25f},
                                           SliderCase{"AboveMaximum", 200, 500, 200, 1},
                                           SliderCase{"Negative", 200, -5, 0, 0}, SliderCase{"EmptyRange", 0, 10, 0, 0},
                                           SliderCase{"NegativeMaximumCountsAsEmpty", -3, 1, 0, 0}),
                         test::kCaseName);

TEST_F(Controls, LoweringTheMaximumPullsTheValueDownAndTellsListeners) {
    auto& slider = Panel("Exp", {0, 0, 200, 20}).gameObject().AddComponent<Slider>();
    slider.SetMaxValue(100);
    slider.SetValue(80);
    std::vector<float> heard;
    const eng::Subscription listening = slider.onValueChanged().Subscribe([&heard](float v) { heard.push_back(v); });

    // 80 no longer fits, so the value drops to 50 and is announced once. Setting 50 again
    // afterwards changes nothing and stays silent.
    slider.SetMaxValue(50);
    slider.SetValue(50);

    EXPECT_EQ(heard, (std::vector<float>{50})) << "an unchanged value is not news";
}

TEST_F(Controls, SliderFollowsThePressAndTheDragAlongItsLength) {
    auto& slider = Panel("Volume", {100, 0, 400, 40}).gameObject().AddComponent<Slider>();
    slider.SetMaxValue(10);

    // The slider spans x from 100 to 500, so the press at 200 is a quarter of the way along and
    // gives 2.5 of 10. The value moves on the press itself, before any drag.
    Down({200, 20});
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    EXPECT_TRUE(input().IsPointerDown(0));
    // (400 - 100) / 400 = 0.75, hence 7.5. The position is absolute along the slider, not added to
    // the value at the press.
    Drag({400, 20});
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    Drag({900, 20});
    Up({900, 20});

    EXPECT_FLOAT_EQ(slider.value(), 10) << "dragging past the end stops at the maximum";
}

TEST_F(Controls, SliderFillEndsAndHandleSitsAtTheValue) {
    RectTransform& rect = Panel("Exp", {0, 0, 400, 40});
    RectTransform& fill = eng::ui::CreateElement(rect.gameObject(), "Fill");
    // The fill starts as a full stretch over the slider, and the slider then cuts it to the
    // value's share of the length.
    fill.SetStretch();
    RectTransform& handle = eng::ui::CreateElement(rect.gameObject(), "Handle");
    handle.SetSizeDelta({20, 40});
    auto& slider = rect.gameObject().AddComponent<Slider>();
    slider.SetFillRect("Fill");
    slider.SetHandleRect("Handle");
    slider.SetMaxValue(40);

    slider.SetValue(10);
    Layout();

    // 10 of 40 is a quarter of the 400 width, so the fill ends at x = 100. The handle is 20 wide
    // and centred on that point, which puts its left edge at 90.
    EXPECT_EQ(fill.canvasRect(), (Rect{0, 0, 100, 40}));
    EXPECT_EQ(handle.canvasRect(), (Rect{90, 0, 20, 40}));
}

TEST_F(Controls, NonInteractableSliderIgnoresThePointer) {
    auto& slider = Panel("Volume", {0, 0, 400, 40}).gameObject().AddComponent<Slider>();
    slider.SetMaxValue(10);
    slider.SetValue(5);
    slider.SetInteractable(false);

    // Were the slider listening, this press would set 1 and the drag 7.5, so a value still at 5
    // shows that both were ignored.
    Down({40, 20});
    Drag({300, 20});
    Up({300, 20});

    EXPECT_FLOAT_EQ(slider.value(), 5);
}

}  // namespace
