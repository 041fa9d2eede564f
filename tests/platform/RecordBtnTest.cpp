/*
 * Taps a record button built from template text and checks that its label and dot follow the share
 * manager's recording state. The test reads the button through UI automation and the state through
 * the manager, so both sides of each tap are compared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameComponents.h"
#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAutomation.h"
#include "platform/share/PlatformShareManager.h"
#include "support/GameTest.h"

namespace {

using wg::PlatformShareManager;

// The two paths name children of the button, so they must match the names "Label" and "Dot" below.
constexpr const char* kRecordButton = R"({
  "name": "Record",
  "components": [
    {"type": "RectTransform", "sizeDelta": {"x": 160, "y": 80}},
    {"type": "Image"},
    {"type": "Button"},
    {"type": "RecordBtn", "shareInStop": true, "textPath": "Label", "recordingLookPath": "Dot"}
  ],
  "children": [
    {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Dot", "components": [{"type": "RectTransform"}]}
  ]
})";

class RecordBtnTest : public test::GameTest {
protected:
    RecordBtnTest() {
        // The template refers to its components by type name, so the game's own types are
        // registered before it is instantiated.
        wg::RegisterGameComponents(runtime().components());
        StartGame();
        Frames(1);
        auto& canvas = scene().CreateObject("Canvas");
        canvas.AddComponent<eng::ui::Canvas>();
        eng::Instantiate(*eng::Template::Decode(kRecordButton, "test/Record"), &canvas);
        Frames(1);
    }
    PlatformShareManager& share() { return *PlatformShareManager::Instance(); }

    eng::ui::UiAutomation ui;
};

TEST_F(RecordBtnTest, FirstTapRecordsSecondTapStopsAndSharesTheVideo) {
    EXPECT_EQ(ui.TextOf("Record/Label"), "录制");
    EXPECT_FALSE(ui.IsVisible("Record/Dot"));
    ASSERT_TRUE(ui.Click("Record"));
    EXPECT_TRUE(share().InManualRecordVideo());
    EXPECT_EQ(ui.TextOf("Record/Label"), "录制中");
    EXPECT_TRUE(ui.IsVisible("Record/Dot"));
    ASSERT_TRUE(ui.Click("Record"));
    EXPECT_FALSE(share().InManualRecordVideo());
    // With shareInStop set, the tap that stops the recording also shares it, which uses the video
    // up and counts it once.
    EXPECT_FALSE(share().HasShareVideo()) << "shared at once on stop";
    EXPECT_EQ(share().TodayShareVideoCount(), 1);
    EXPECT_EQ(ui.TextOf("Record/Label"), "录制");
}

TEST_F(RecordBtnTest, AnAutomaticRecordingShowsAsNotRecordingAndATapTakesItOver) {
    share().AutoRecordVideo();
    // The label follows manual recordings only, so a running automatic one still offers to record.
    EXPECT_EQ(ui.TextOf("Record/Label"), "录制");
    ASSERT_TRUE(ui.Click("Record"));
    EXPECT_TRUE(share().InManualRecordVideo());
}

}  // namespace
