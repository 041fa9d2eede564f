/*
 * Starts the widget gallery and checks that its nodes show what they should. The fixture runs a
 * headless session for 30 frames before each test, and the tests then look nodes up by path and
 * inspect their components. Small factory functions build predicates over a node, so the widget
 * test can be a table of paths and conditions walked by one loop. A separate test launches the
 * program itself and looks for the screenshot it writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameSession.h"
#include "app/RunWasteland.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiAutomation.h"
#include "support/TempDirectory.h"
#include "ui/DecCost.h"
#include "ui/DingMsgItem.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace {

using eng::GameObject;
namespace ui = eng::ui;

// The gallery as `--headless --scene Gallery` starts it, half a second in.
class GalleryTest : public testing::Test {
protected:
    // Options() runs while session_ is still being built, so it may use only members declared
    // before session_. The 30 frames give the half second named above, at 60 frames a second.
    GalleryTest() : session_(Options()) {
        session_.Start();
        session_.runtime().RunFrames(30);
    }

    wg::app::AppOptions Options() const {
        wg::app::AppOptions options;
        options.headless = true;
        options.dataDir = data_.path();
        options.assetsDir = WG_ASSETS_DIR;
        options.startScene = std::string(wg::app::kGalleryScene);
        return options;
    }

    eng::LogCapture log_;
    // Must stay declared before session_: its path goes into the session's options, and the
    // reverse order of destruction keeps the directory in place until the session has ended.
    eng::test::TempDirectory data_;
    wg::app::GameSession session_;
    ui::UiAutomation ui_;
};

// Builds a predicate that holds when the node has a T and the test accepts it; a node without the
// component gives false, not an error. With no argument, having the component is enough. Callers
// must name T, as in Has<ui::Image>, because it cannot be deduced from a lambda. The test is
// captured by value, so the predicate may outlive the call.
template <class T>
std::function<bool(const GameObject&)> Has(std::function<bool(const T&)> test = [](const T&) { return true; }) {
    return [test](const GameObject& node) {
        const T* component = node.GetComponent<T>();
        return component != nullptr && test(*component);
    };
}

// The amount must lie strictly between 0 and 1: an image filled to 0.5 passes, while an empty or a
// full one fails even with the right fill method.
std::function<bool(const GameObject&)> FilledImage(ui::FillMethod method) {
    return Has<ui::Image>([method](const ui::Image& i) {
        return i.imageType() == ui::ImageType::Filled && i.fillMethod() == method && i.fillAmount() > 0.0f &&
               i.fillAmount() < 1.0f;
    });
}

// Empty text fails whatever its alignment, since there would be nothing on screen to show it.
std::function<bool(const GameObject&)> AlignedText(ui::TextAnchor anchor) {
    return Has<ui::Text>([anchor](const ui::Text& t) { return t.alignment() == anchor && !t.text().empty(); });
}

struct WidgetCase {
    const char* kind;
    const char* path;  // below the gallery's root
    std::function<bool(const GameObject&)> shows;
};

TEST_F(GalleryTest, ShowsEveryWidgetKind) {
    // Some rows ask for behaviour as well as a component. The wrapped text is laid out at half its
    // preferred width and must then need more than one line. The toggle called Second must be off
    // while its group reports an active toggle. The alpha can be compared with == because 0.5 has
    // an exact binary form.
    const std::vector<WidgetCase> cases{
        {"simple image", "Widgets/Images/Simple", Has<ui::Image>([](const ui::Image& i) {
             return i.imageType() == ui::ImageType::Simple && !i.sprite().empty();
         })},
        {"sliced image", "Widgets/Images/Sliced",
         Has<ui::Image>([](const ui::Image& i) { return i.imageType() == ui::ImageType::Sliced; })},
        {"horizontal fill", "Widgets/Images/FilledHorizontal/Fill", FilledImage(ui::FillMethod::Horizontal)},
        {"vertical fill", "Widgets/Images/FilledVertical/Fill", FilledImage(ui::FillMethod::Vertical)},
        {"radial fill", "Widgets/Images/FilledRadial/Fill", FilledImage(ui::FillMethod::Radial360)},
        {"left-aligned text", "Widgets/Texts/AlignLeft/Text", AlignedText(ui::TextAnchor::MiddleLeft)},
        {"centred text", "Widgets/Texts/AlignCenter/Text", AlignedText(ui::TextAnchor::MiddleCenter)},
        {"right-aligned text", "Widgets/Texts/AlignRight/Text", AlignedText(ui::TextAnchor::MiddleRight)},
        {"outlined text", "Widgets/Texts/Outline",
         Has<ui::Text>([](const ui::Text& t) { return t.outlineWidth() > 0.0f; })},
        {"wrapped text", "Widgets/Texts/Wrap/Text",
         Has<ui::Text>([](const ui::Text& t) { return t.wrap() && t.Lines(t.PreferredSize(0).x / 2).size() > 1; })},
        {"digit glyphs", "Widgets/Texts/SpriteText",
         Has<ui::Text>([](const ui::Text& t) { return t.text().find("<sprite name=\"1\">") != std::string::npos; })},
        {"button", "Widgets/Controls/Button", Has<ui::Button>([](const ui::Button& b) { return b.IsInteractable(); })},
        {"button turned off", "Widgets/Controls/DisabledButton",
         Has<ui::Button>([](const ui::Button& b) { return !b.IsInteractable(); })},
        {"toggle", "Widgets/Controls/Toggle", Has<ui::Toggle>([](const ui::Toggle& t) { return t.isOn(); })},
        {"toggle group", "Widgets/Controls/ToggleGroup",
         Has<ui::ToggleGroup>([](const ui::ToggleGroup& g) { return g.ActiveToggle() != nullptr; })},
        {"toggle in the group", "Widgets/Controls/ToggleGroup/Second",
         Has<ui::Toggle>([](const ui::Toggle& t) { return t.group() != nullptr && !t.isOn(); })},
        {"slider", "Widgets/Effects/Slider", Has<ui::Slider>([](const ui::Slider& s) { return s.value() > 0.0f; })},
        {"scroll view", "Widgets/Layouts/Scroll", Has<ui::ScrollView>([](const ui::ScrollView& s) {
             return s.content() != nullptr && s.viewport() != nullptr;
         })},
        {"scroll content", "Widgets/Layouts/Scroll/Viewport/Content/Item6", Has<ui::Text>()},
        {"vertical layout", "Widgets/Layouts/Vertical", Has<ui::VerticalLayoutGroup>()},
        {"horizontal layout", "Widgets/Layouts/Horizontal", Has<ui::HorizontalLayoutGroup>()},
        {"grid layout", "Widgets/Layouts/Grid", Has<ui::GridLayoutGroup>()},
        {"half-transparent group", "Widgets/Effects/HalfAlpha",
         Has<ui::CanvasGroup>([](const ui::CanvasGroup& g) { return g.alpha() == 0.5f; })},
        {"rect mask", "Widgets/Effects/Mask", Has<ui::RectMask>()},
    };
    GameObject* gallery = ui_.FindByName("Gallery");
    ASSERT_NE(gallery, nullptr);
    for (const WidgetCase& c : cases) {
        // Adds the widget kind to every failure inside this pass of the loop, as the checks
        // themselves only print the path.
        SCOPED_TRACE(c.kind);
        const GameObject* node = gallery->Find(c.path);
        // A missing node ends the whole test here, since the next checks dereference it. The
        // EXPECT checks below let the loop go on, so one run can list several faulty widgets.
        ASSERT_NE(node, nullptr) << c.path;
        EXPECT_TRUE(c.shows(*node)) << c.path;
        // Checked apart from the predicate, which reads component state only and would also accept
        // a widget that is hidden.
        EXPECT_TRUE(ui::IsVisibleNode(*node)) << c.path;
    }
}

TEST_F(GalleryTest, OpensEveryMessagePanelInItsSlotAndFloatsACostLabel) {
    GameObject* gallery = ui_.FindByName("Gallery");
    ASSERT_NE(gallery, nullptr);
    const wg::UIManager& manager = *wg::UIManager::Instance();
    for (const std::string_view panel : {"Message_Panel", "MessageBox_Panel", "Ding_Message", "Map_Panel"}) {
        SCOPED_TRACE(panel);
        const wg::UIBase* open = manager.GetUI(panel);
        // Ends the test if a panel is not open, which is why the later GetUI calls for
        // Message_Panel and MessageBox_Panel can be dereferenced without another check.
        ASSERT_NE(open, nullptr);
        EXPECT_TRUE(open->gameObject().IsChildOf(*gallery->Find("Panels")));
    }
    // An automation object built on a panel's node resolves its paths from that panel, so they
    // start below it and not at the gallery.
    EXPECT_TRUE(ui::UiAutomation(&manager.GetUI("Message_Panel")->gameObject()).IsVisible("Window/RightBtn/AdMark"));
    EXPECT_EQ(ui::UiAutomation(&manager.GetUI("MessageBox_Panel")->gameObject()).TextOf("Box/Text"), "金币不足");

    GameObject* samples = gallery->Find("Panels/NoticeSlot/Stage/Samples");
    ASSERT_NE(samples, nullptr);
    std::vector<std::string> titles;
    // Titles are gathered in child order and compared as a whole list, so an extra, missing or
    // swapped row fails as well as a wrong text.
    for (const auto& row : samples->children()) titles.push_back(*ui::UiAutomation(row.get()).TextOf("Title"));
    EXPECT_EQ(titles, (std::vector<std::string>{"叮！任务完成", "叮！新成就"}));

    GameObject* cost = gallery->Find("Widgets/Effects/Cost");
    ASSERT_NE(cost, nullptr);
    // The label is looked up by its component at or below the Cost node, so the test does not
    // depend on the name of the node that carries it. Its text must include the minus sign.
    const auto* label = cost->GetComponentInChildren<wg::DecCost>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject().GetComponent<ui::Text>()->text(), "-500");
}

TEST(GalleryRunTest, OpensInAWindowWithoutTheGamesManagersAndWritesItsScreenshot) {
    eng::test::TempDirectory dir;
    const std::string shot = dir.File("gallery.png");
    // The paths are in single quotes so that a space in the temporary directory does not split an
    // argument. SDL's offscreen video and dummy audio drivers let the windowed mode run on a
    // machine with no display or sound device.
    const test::RunResult run = test::RunWasteland(
        "--scene Gallery --screenshot '" + shot + "' --after-frames 5 --data-dir '" + dir.path() + "'",
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The exit code alone would not show that the image was written, so the file is checked too.
    EXPECT_TRUE(std::filesystem::exists(shot)) << run.output;
}

}  // namespace
