/*
 * Checks that a panel authored as JSON becomes a working tree of game objects, and that a live
 * panel can be cloned with its changes. Both tests start from the same text, which is decoded into
 * a template and instantiated under the fixture's canvas node. They then reach elements by path
 * from the panel root. Expected rectangles are in canvas units on a 720 x 1280 canvas with y
 * growing upwards.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"

namespace {

using eng::Rect;
using eng::ui::RectTransform;

// A panel as a designer writes it: a dimming backdrop, a title hanging from
// the top, a button with its label and a slider with its fill.
constexpr const char* kPanel = R"({
  "name": "Confirm_Panel",
  "components": [
    {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}},
    {"type": "Image", "color": {"r": 0, "g": 0, "b": 0, "a": 0.55}}
  ],
  "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 1}, "anchorMax": {"x": 0.5, "y": 1},
       "pivot": {"x": 0.5, "y": 1}, "anchoredPosition": {"x": 0, "y": -32}, "sizeDelta": {"x": 600, "y": 60}},
      {"type": "Text", "text": "提示", "fontSize": 40}]},
    {"name": "Ok", "components": [
      {"type": "RectTransform", "sizeDelta": {"x": 280, "y": 96}},
      {"type": "Image", "sprite": "ui/button_amber"},
      {"type": "Button"}],
     "children": [
      {"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}},
        {"type": "Text", "text": "确定"}]}]},
    {"name": "Volume", "components": [
      {"type": "RectTransform", "anchoredPosition": {"x": 0, "y": -200}, "sizeDelta": {"x": 400, "y": 20}},
      {"type": "Slider", "maxValue": 10, "value": 4, "fillRect": "Fill"}],
     "children": [
      {"name": "Fill", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}},
        {"type": "Image", "fillAmount": 3}]}]}
  ]
})";

class Authoring : public uitest::UiTest {
protected:
    // Returns the instance placed under canvasNode, not the template. Rectangles are not computed
    // here, so a test that reads them calls Layout() first.
    eng::GameObject& Open() {
        const auto tmpl = eng::Template::Decode(kPanel, "ui/Confirm_Panel");
        EXPECT_NE(tmpl, nullptr);
        return eng::Instantiate(*tmpl, canvasNode);
    }
};

TEST_F(Authoring, TemplateBuildsAWorkingPanelWithItsAuthoredLayout) {
    eng::GameObject& panel = Open();
    Layout();
    eng::ui::UiAutomation ui;
    int clicks = 0;
    // Declared after clicks, so it is destroyed before the counter that the listener captures by
    // reference.
    const eng::Subscription counting =
        panel.Find("Ok")->GetComponent<eng::ui::Button>()->onClick().Subscribe([&clicks] { ++clicks; });

    EXPECT_EQ(panel.GetComponent<RectTransform>()->canvasRect(), (Rect{0, 0, 720, 1280}));
    // The anchor is the top centre, (360, 1280). Moving 32 down puts the pivot, the title's own
    // top centre, at (360, 1248), so the left edge is 360 - 300 = 60 and the bottom is 1248 - 60 =
    // 1188.
    EXPECT_EQ(panel.Find("Title")->GetComponent<RectTransform>()->canvasRect(), (Rect{60, 1188, 600, 60}));
    EXPECT_FLOAT_EQ(panel.GetComponent<eng::ui::Image>()->DrawColor().a, 0.55f);
    EXPECT_EQ(panel.Find("Ok")->GetComponent<eng::ui::Image>()->sprite(), "ui/button_amber");
    EXPECT_EQ(ui.TextOf("Confirm_Panel/Ok"), "确定");
    EXPECT_TRUE(ui.Click("Confirm_Panel/Ok"));
    EXPECT_EQ(clicks, 1);
    // The slider is centred 200 below the middle, so its 400 x 20 box starts at (160, 430). Value
    // 4 of 10 leaves the fill 0.4 * 400 = 160 wide, although the fill itself is authored as a full
    // stretch.
    EXPECT_EQ(panel.Find("Volume/Fill")->GetComponent<RectTransform>()->canvasRect(), (Rect{160, 430, 160, 20}));
    EXPECT_FLOAT_EQ(panel.Find("Volume/Fill")->GetComponent<eng::ui::Image>()->fillAmount(), 1)
        << "authored out of range";
}

TEST_F(Authoring, ClonedPanelKeepsItsAuthoredFields) {
    eng::GameObject& panel = Open();
    panel.Find("Title")->GetComponent<eng::ui::Text>()->SetText("奖励");
    // 7 is below the authored maximum of 10, so it is stored unclamped and the copy has to show
    // exactly 7.
    panel.Find("Volume")->GetComponent<eng::ui::Slider>()->SetValue(7);

    // Clones the live object rather than the template, so the copy must carry the values set at
    // run time as well as authored ones such as the size of Ok.
    eng::GameObject& copy = eng::Instantiate(panel, canvasNode);

    EXPECT_EQ(copy.Find("Title")->GetComponent<eng::ui::Text>()->text(), "奖励");
    EXPECT_FLOAT_EQ(copy.Find("Volume")->GetComponent<eng::ui::Slider>()->value(), 7);
    EXPECT_EQ(copy.Find("Ok")->GetComponent<RectTransform>()->sizeDelta(), (eng::Vec2{280, 96}));
}

}  // namespace
