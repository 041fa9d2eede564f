// The level row widget on the shipped skill and prop records.
#include "ui/battle/LvItem.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiAutomation.h"
#include "support/GameTest.h"
#include "ui/TemplateUtils.h"

namespace test {
namespace {

// On a screen of its own, so that taps reach it.
constexpr char kItem[] =
    R"({"name": "Screen", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
 {"name": "Item", "components": [{"type": "RectTransform", "sizeDelta": {"x": 100, "y": 100}}, {"type": "Image"},
                                 {"type": "Button"}, {"type": "LvItem"}],
 "children": [
  {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "SkillIcon"}],
   "children": [{"name": "Sprite", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                {"name": "Select", "active": false, "components": [{"type": "RectTransform"}]}]},
  {"name": "LvContent", "components": [{"type": "RectTransform"}],
   "children": [{"name": "Pip", "active": false, "components": [{"type": "RectTransform"}],
                 "children": [{"name": "Lit", "components": [{"type": "RectTransform"}]}]}]}]}]})";

// Runs one widget, without a battle, on shipped records. The components are registered before the
// template is instantiated, since the template names them by type.
class LvItemTest : public GameTest {
protected:
    void SetUp() override {
        wg::RegisterGameComponents(runtime().components());
        StartGameWithShippedConfig();
        runtime().assets().AddVirtual("UI/TestLvItem", kItem);
        // The template's root is the screen, so the widget is looked up on the child below it.
        item_ = wg::InstantiateNow("UI/TestLvItem", nullptr)->Find("Item")->GetComponent<wg::LvItem>();
    }
    // "1" for a lit pip, "0" for a dark one, in level order.
    std::string Pips() {
        // Reads Pip0, Pip1 and so on until one is absent, so the length is the number of levels
        // shown: level 2 of 5 gives "11000". The authored Pip has no number and is not counted. A
        // destroyed pip may still be found by name, so it also ends the walk.
        std::string pips;
        for (int i = 0;; ++i) {
            const eng::GameObject* pip = item_->gameObject().Find("LvContent/Pip" + std::to_string(i));
            if (pip == nullptr || pip->IsDestroyed()) return pips;
            pips += pip->Find("Lit")->activeSelf() ? '1' : '0';
        }
    }

    wg::LvItem* item_ = nullptr;
};

TEST_F(LvItemTest, ShowsOnePipPerLevelLitUpToTheLevel) {
    item_->InitSkill("101", 2);  // a passive skill of five levels
    EXPECT_EQ(Pips(), "11000");
    // Changes the level alone; the five pips stay and all are lit.
    item_->RefreshLv(5);
    EXPECT_EQ(Pips(), "11111");
    // Reuses the widget that has five pips, so this also checks that old pips are cleared.
    item_->InitSkill("no-such-skill", 1);
    Frames(1);
    EXPECT_EQ(Pips(), "") << "an unknown skill has no levels to show";
}

TEST_F(LvItemTest, SelectsOnlyForItsOwnIdAndATapNamesIt) {
    item_->InitSkill("1", 1);
    std::string tapped;
    item_->InitClickCb([&tapped](const std::string& id) { tapped = id; });

    item_->CheckSelect("1");
    EXPECT_TRUE(item_->gameObject().Find("Icon/Select")->activeSelf());
    // An id other than the widget's own has to take the earlier selection off again.
    item_->CheckSelect("2");
    EXPECT_FALSE(item_->gameObject().Find("Icon/Select")->activeSelf());
    // The tap needs the widget's place on the screen, which a frame works out.
    Frames(1);  // laid out
    ASSERT_TRUE(eng::ui::UiAutomation().ClickNode(item_->gameObject()));
    // The callback gets the id from InitSkill, not "2", which was the last one passed to
    // CheckSelect.
    EXPECT_EQ(tapped, "1");
}

}  // namespace
}  // namespace test
