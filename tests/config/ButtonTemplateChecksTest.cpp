/*
 * Runs the template art check on small panels built in memory and compares the reported lines with
 * the expected text. The helpers assemble nodes and components as Json. Report writes them, with a
 * fixed art file, into a temporary asset folder, loads that folder and returns the issues as
 * strings. The table covers two rules, label contrast of at least 4.5:1 and a touch area of at
 * least 88 x 88, together with the cases in which a button is exempt or is measured differently.
 */
#include "config/ButtonTemplateChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/ConfigRegistry.h"
#include "config/TemplateArtChecks.h"
#include "support/CaseName.h"
#include "support/TempDirectory.h"

namespace wg {
namespace {

using eng::json::Json;
using ::test::PrintTo;

// Buttons 200 x 100 art pixels: flat amber, a gradient from amber to slate, plain white.
constexpr const char* kArt = R"({"sprites": [
  {"id": "amber", "size": [200, 100], "shapes": [{"rect": [0, 0, 200, 100], "fill": "#F5A623"}]},
  {"id": "amber_to_slate", "size": [200, 100], "shapes": [{"rect": [0, 0, 200, 100],
    "fill": {"linear": [100, 0, 100, 100], "stops": [[0, "#F5A623"], [1, "#4A5670"]]}}]},
  {"id": "white", "size": [200, 100], "shapes": [{"rect": [0, 0, 200, 100], "fill": "#FFFFFF"}]}
]})";

Json Vec(float x, float y) { return {{"x", x}, {"y", y}}; }
Json Rgba(float r, float g, float b, float a = 1.0f) { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }

// Both anchors sit at the parent's centre, so sizeDelta is the size itself, whatever the parent
// measures.
Json Fixed(float w, float h) {
    return {{"type", "RectTransform"},
            {"anchorMin", Vec(0.5f, 0.5f)},
            {"anchorMax", Vec(0.5f, 0.5f)},
            {"sizeDelta", Vec(w, h)}};
}
// The anchors span the parent, so sizeDelta is added to the parent's size and has to be negative
// to shrink it. An inset is the total for both sides: 40 in a parent 600 wide leaves 560.
Json Stretched(float insetW, float insetH) {
    return {{"type", "RectTransform"},
            {"anchorMin", Vec(0, 0)},
            {"anchorMax", Vec(1, 1)},
            {"sizeDelta", Vec(-insetW, -insetH)}};
}
Json Sprite(const char* id) { return {{"type", "Image"}, {"sprite", id}}; }
// The colour multiplies the sprite, so a white sprite takes on exactly the tint.
Json Tinted(const char* id, Json colour) { return {{"type", "Image"}, {"sprite", id}, {"color", std::move(colour)}}; }
Json Plain(Json colour) { return {{"type", "Image"}, {"color", std::move(colour)}}; }
// Fills its parent, so the text lies over whatever the parent draws. The name Label turns up in
// the reported paths.
Json Label(Json colour) {
    return {{"name", "Label"},
            {"components", {Stretched(0, 0), {{"type", "Text"}, {"text", "开始"}, {"color", std::move(colour)}}}}};
}
// A list of nodes or components. Not a Json: a braced list of one Json copies
// that Json under clang and wraps it in an array under g++.
using Nodes = std::vector<Json>;
// The vectors are turned into Json explicitly, so both lists become arrays even when they hold a
// single element or none.
Json Node(const char* name, Nodes components, Nodes children = {}) {
    return {{"name", name}, {"components", Json(std::move(components))}, {"children", Json(std::move(children))}};
}
Json Button(const char* name, Json placement, Json image, Nodes children) {
    return Node(name, {std::move(placement), std::move(image), {{"type", "Button"}}}, std::move(children));
}

// The three decimals round back to the hex value that the messages print: 0.118 x 255 is 30.09,
// which gives 1E.
const Json kDarkInk = Rgba(0.118f, 0.141f, 0.188f);   // #1E2430
const Json kLightInk = Rgba(0.949f, 0.957f, 0.973f);  // #F2F4F8

struct ButtonCase {
    const char* name;
    Nodes window;  // the children of a 600 x 800 window on a full-screen panel
    // Whole lines in report order, so a change to the wording of a message changes this table too.
    // Empty means that the panel passes.
    std::vector<std::string> expected;
};

class ButtonTemplate : public testing::TestWithParam<ButtonCase> {
protected:
    // The order matters: folders come first, then the files in them, and the loader is created
    // once everything is on disk. The config registry stays empty, since the cases concern art and
    // templates alone.
    std::vector<std::string> Report(const Nodes& windowChildren) {
        // Ties the Art and Template labels to the two folders written below, which is how the
        // check finds the files.
        eng::test::WriteText(root.File("labels.json"), R"({"Art":["art/"],"Template":["UI/"]})");
        std::filesystem::create_directories(root.File("art"));
        std::filesystem::create_directories(root.File("UI"));
        eng::test::WriteText(root.File("art/buttons.json"), kArt);
        // The panel's own name appears in the asset part of a message, and node paths start below
        // it, as in Window/Go/Label. Window's fixed size is what stretched buttons are measured
        // against.
        const Json panel = Node("Test_Panel", {Stretched(0, 0)}, {Node("Window", {Fixed(600, 800)}, windowChildren)});
        eng::test::WriteText(root.File("UI/Test_Panel.json"), panel.dump());
        eng::AssetLoader assets({.root = root.path()});
        ConfigRegistry config;
        ContentReport report;
        CheckTemplateArtContent(ContentCheck{config, assets, report});
        std::vector<std::string> lines;
        for (const auto& issue : report.Issues()) lines.push_back(ContentReport::Line(issue));
        return lines;
    }

    // A fresh fixture is built for each case, so no case sees another's files.
    eng::test::TempDirectory root;
};

TEST_P(ButtonTemplate, ReportsWhatADesignerMustMend) { EXPECT_EQ(Report(GetParam().window), GetParam().expected); }

// A ratio is the lighter luminance plus 0.05 over the darker plus 0.05. Light ink on amber gives
// 0.954 / 0.518 = 1.84. Dark ink reaches about 7.7 on amber but 2.12 on slate, so the gradient
// fails at its worst stop. In the translucent row white adds 0.2 x 255 = 51 to each channel, and
// the rest of #585F6D comes from the frame behind. For size, one short side is enough to fail: 200
// x 80 is reported. In the list row the width is 500 - 10 - 10 = 480.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonTemplate,
    testing::Values(
        ButtonCase{"DarkLabelOnAmberPasses", {Button("Go", Fixed(280, 96), Sprite("amber"), {Label(kDarkInk)})}, {}},
        ButtonCase{"LightLabelOnAmberFails",
                   {Button("Go", Fixed(280, 96), Sprite("amber"), {Label(kLightInk)})},
                   {"UI/Test_Panel: Template Go: 按钮文字对比度不足 Window/Go/Label 1.84:1（至少 4.5:1）"
                    "文字 #F2F4F8 底色 #F5A623"}},
        ButtonCase{"GradientJudgedAtItsDarkStop",
                   {Button("Go", Fixed(280, 96), Sprite("amber_to_slate"), {Label(kDarkInk)})},
                   {"UI/Test_Panel: Template Go: 按钮文字对比度不足 Window/Go/Label 2.12:1（至少 4.5:1）"
                    "文字 #1E2430 底色 #4A5670"}},
        ButtonCase{"TintDarkensTheSprite",
                   {Button("Go", Fixed(280, 96), Tinted("white", Rgba(74 / 255.0f, 86 / 255.0f, 112 / 255.0f)),
                           {Label(kDarkInk)})},
                   {"UI/Test_Panel: Template Go: 按钮文字对比度不足 Window/Go/Label 2.12:1（至少 4.5:1）"
                    "文字 #1E2430 底色 #4A5670"}},
        // A fifth of white over the panel frame is still dark: judged as white it would pass.
        ButtonCase{"TranslucentButtonShowsThePanelFrame",
                   {Button("Go", Fixed(280, 96), Plain(Rgba(1, 1, 1, 0.2f)), {Label(kDarkInk)})},
                   {"UI/Test_Panel: Template Go: 按钮文字对比度不足 Window/Go/Label 2.42:1（至少 4.5:1）"
                    "文字 #1E2430 底色 #585F6D"}},
        ButtonCase{
            "NestedLabelIsTheButtonsToo",
            {Button("Go", Fixed(280, 96), Sprite("amber"), {Node("Content", {Stretched(16, 8)}, {Label(kLightInk)})})},
            {"UI/Test_Panel: Template Go: 按钮文字对比度不足 Window/Go/Content/Label 1.84:1（至少 4.5:1）"
             "文字 #F2F4F8 底色 #F5A623"}},
        ButtonCase{"LabelOnItsOwnBadgeIsReadAgainstTheBadge",
                   {Button("Go", Fixed(280, 96), Sprite("amber"),
                           {Node("Badge", {Fixed(120, 60), Plain(Rgba(0.118f, 0.141f, 0.188f))}, {Label(kLightInk)})})},
                   {}},
        ButtonCase{"InnerButtonJudgesItsOwnLabel",
                   {Button("Card", Fixed(400, 300), Sprite("white"),
                           {Button("Buy", Fixed(280, 96), Sprite("amber"), {Label(kDarkInk)})})},
                   {}},
        ButtonCase{"DarkOutlineEdgesALightLabel",
                   {Button("Go", Fixed(280, 96), Sprite("white"),
                           {Node("Label", {Stretched(0, 0),
                                           {{"type", "Text"},
                                            {"color", Rgba(1, 0.827f, 0.302f)},
                                            {"outlineColor", kDarkInk},
                                            {"outlineWidth", 2}}})})},
                   {}},
        ButtonCase{"AuthoredDisabledButtonIsNotJudged",
                   {Node("Off", {Fixed(280, 96), Sprite("amber"), {{"type", "Button"}, {"interactable", false}}},
                         {Label(kLightInk)})},
                   {}},
        // Judged as it looks once faded in, not half way.
        ButtonCase{"HalfFadedLabelIsJudgedAtFullStrength",
                   {Node("Fading", {Fixed(280, 96), {{"type", "CanvasGroup"}, {"alpha", 0.5}}},
                         {Button("Go", Fixed(280, 96), Sprite("amber"), {Label(kDarkInk)})})},
                   {}},
        ButtonCase{"MissingSpriteIsNotJudgedTwice",
                   {Button("Go", Fixed(280, 96), Sprite("nowhere"), {Label(kLightInk)})},
                   {"UI/Test_Panel: Template Go: sprite 引用的美术资源不存在 nowhere"}},
        ButtonCase{"SmallButtonFails",
                   {Button("Back", Fixed(200, 80), Sprite("amber"), {Label(kDarkInk)})},
                   {"UI/Test_Panel: Template Back: 按钮触控区域过小 Window/Back 200x80（至少 88x88）"}},
        ButtonCase{"SmallButtonWithAnInputAreaPasses",
                   {Button("Close", Fixed(72, 72), Sprite("white"),
                           {Node("HitArea", {Fixed(88, 88), Plain(Rgba(0, 0, 0, 0))})})},
                   {}},
        ButtonCase{"InputAreaThatTakesNoTapsDoesNotCount",
                   {Button("Close", Fixed(72, 72), Sprite("white"),
                           {Node("HitArea", {Fixed(88, 88), {{"type", "Image"}, {"raycastTarget", false}}})})},
                   {"UI/Test_Panel: Template Close: 按钮触控区域过小 Window/Close 72x72（至少 88x88）"}},
        // 600 - 2 x 20 wide, 800 - 2 x 360 high: the size comes from the window, not the delta.
        ButtonCase{"StretchedButtonTakesItsParentsSize",
                   {Button("Wide", Stretched(40, 720), Sprite("amber"), {Label(kDarkInk)})},
                   {"UI/Test_Panel: Template Wide: 按钮触控区域过小 Window/Wide 560x80（至少 88x88）"}},
        ButtonCase{"GridCellSizesItsButtons",
                   {Node("Grid", {Fixed(500, 500), {{"type", "GridLayoutGroup"}, {"cellSize", Vec(64, 64)}}},
                         {Button("Slot", Fixed(120, 120), Sprite("amber"), {})})},
                   {"UI/Test_Panel: Template Slot: 按钮触控区域过小 Window/Grid/Slot 64x64（至少 88x88）"}},
        // The column's width less its padding, and the row's preferred height.
        ButtonCase{"ListRowTakesTheGroupsSizes",
                   {Node("List",
                         {Fixed(500, 500),
                          {{"type", "VerticalLayoutGroup"},
                           {"padding", {{"left", 10}, {"right", 10}}},
                           {"controlChildWidth", true},
                           {"controlChildHeight", true},
                           {"childForceExpandWidth", true}}},
                         {Node("Row", {Fixed(100, 100),
                                       Sprite("amber"),
                                       {{"type", "Button"}},
                                       {{"type", "LayoutElement"}, {"preferredHeight", 72}}})})},
                   {"UI/Test_Panel: Template Row: 按钮触控区域过小 Window/List/Row 480x72（至少 88x88）"}}),
    ::test::kCaseName);

}  // namespace
}  // namespace wg
