/*
 * Checks on a hand-built tab that TabButton keeps its label's colour in step with the Toggle on
 * the same object, whether the toggle is changed by code or by a simulated tap.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiFixture.h"
#include "ui/lobby/TabButton.h"

namespace {

class TabButtonTest : public uitest::UiTest {
protected:
    TabButtonTest() {
        eng::GameObject& tab = canvasNode->CreateChild("Tab");
        tab.AddComponent<eng::ui::RectTransform>().SetSizeDelta({200, 88});
        tab.AddComponent<eng::ui::Image>();
        toggle = &tab.AddComponent<eng::ui::Toggle>();
        eng::GameObject& label = tab.CreateChild("Label");
        label.AddComponent<eng::ui::RectTransform>();
        text = &label.AddComponent<eng::ui::Text>();
        auto& button = tab.AddComponent<wg::TabButton>();
        button.tipTextPath = "Label";
        button.onColor = kOn;
        button.offColor = kOff;
        // The colours and the label path are assigned after AddComponent, so the tab is hidden and
        // shown again to have the button start from them. Without this, the first check for kOff
        // would rest on whatever the component held when it was added.
        tab.SetActive(false);
        tab.SetActive(true);  // shown with its authored colours
    }
    static constexpr eng::Color kOn{0.96f, 0.65f, 0.14f, 1.0f};
    static constexpr eng::Color kOff{0.68f, 0.71f, 0.78f, 1.0f};
    eng::ui::Toggle* toggle = nullptr;
    eng::ui::Text* text = nullptr;
};

TEST_F(TabButtonTest, LabelTakesTheColourOfTheToggleState) {
    EXPECT_EQ(text->color(), kOff);
    toggle->SetIsOn(true);
    EXPECT_EQ(text->color(), kOn);
    ASSERT_TRUE(eng::ui::UiAutomation().Click("Tab"));
    EXPECT_EQ(text->color(), kOff);
}

}  // namespace
