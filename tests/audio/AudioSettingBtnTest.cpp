/*
 * Builds the settings panel from JSON, clicks one of its two switches through UI automation, and
 * checks that the label, the stored setting and the audio manager agree. The buttons lie 200 units
 * apart and are 100 wide, so a click on one cannot land on the other. In the panel, setType 0 goes
 * with the "Music" key and setType 1 with "Audio".
 */
#include "audio/AudioSettingBtn.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "audio/AudioManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/io/Settings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiAutomation.h"
#include "support/CaseName.h"
#include "support/GameTest.h"
#include "ui/TemplateUtils.h"

namespace {

using ::test::PrintTo;
using wg::AudioManager;

// The settings panel's two switches as content authors them.
constexpr const char* kSettings = R"({"name": "Settings", "components": [{"type": "Canvas"}], "children": [
  {"name": "MusicBtn", "components": [
    {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
     "anchoredPosition": {"x": 100, "y": 100}, "sizeDelta": {"x": 100, "y": 60}},
    {"type": "Image"}, {"type": "Button"}, {"type": "AudioSettingBtn", "setType": 0, "textPath": "Label"}],
   "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
  {"name": "EffectBtn", "components": [
    {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
     "anchoredPosition": {"x": 300, "y": 100}, "sizeDelta": {"x": 100, "y": 60}},
    {"type": "Image"}, {"type": "Button"}, {"type": "AudioSettingBtn", "setType": 1, "textPath": "Label"}],
   "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

// The button name also leads to its label, as in "MusicBtn/Label", and must match the names in the
// panel's JSON.
struct SwitchCase {
    const char* name;
    const char* button;
    const char* settingKey;
    bool startsOn;
};

class AudioSettingBtnTest : public test::GameTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioSettingBtnTest, ClickTurnsItsSwitchOverAndTheLabelFollows) {
    const SwitchCase& c = GetParam();
    // Stored before StartGame, so that both the manager and the button come up in the case's
    // starting state.
    eng::Settings::Shared().SetInt(c.settingKey, c.startsOn ? 1 : 0);
    // The panel names component types such as AudioSettingBtn, so these must be registered before
    // it is instantiated.
    wg::RegisterGameComponents(runtime().components());
    runtime().assets().AddVirtual("UI/Settings", kSettings);
    StartGame();
    ASSERT_NE(wg::InstantiateNow("UI/Settings", nullptr), nullptr);
    Frames(1);
    eng::ui::UiAutomation ui;
    const std::string label = std::string(c.button) + "/Label";
    EXPECT_EQ(ui.TextOf(label), c.startsOn ? "开" : "关");

    ASSERT_TRUE(ui.Click(c.button));

    EXPECT_EQ(ui.TextOf(label), c.startsOn ? "关" : "开");
    // The fallback of -1 matches neither state, so a key that was never written fails the check
    // whichever way the switch turned.
    EXPECT_EQ(eng::Settings::Shared().GetInt(c.settingKey, -1), c.startsOn ? 0 : 1);
    const AudioManager& audio = *AudioManager::Instance();
    // Asks the live manager as well, because a changed setting alone would not show that playback
    // follows it during the run.
    const bool on = std::string(c.settingKey) == "Music" ? audio.IsCanPlayMusic() : audio.IsCanPlayEffect();
    EXPECT_EQ(on, !c.startsOn);
}

// Each switch is turned both ways, so a click that merely sets one fixed value would fail.
INSTANTIATE_TEST_SUITE_P(Switches, AudioSettingBtnTest,
                         ::testing::Values(SwitchCase{"MusicOnToOff", "MusicBtn", "Music", true},
                                           SwitchCase{"MusicOffToOn", "MusicBtn", "Music", false},
                                           SwitchCase{"EffectsOnToOff", "EffectBtn", "Audio", true},
                                           SwitchCase{"EffectsOffToOn", "EffectBtn", "Audio", false}),
                         test::kCaseName);

}  // namespace
