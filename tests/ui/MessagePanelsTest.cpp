/*
 * Drives message dialogs, toasts and the map panel as a player would: a panel is opened through
 * the manager, frames are run, and buttons are clicked by their path. The effects are read from
 * the call log the callbacks write to, from the manager's record of open panels, and from the
 * objects themselves. The last two differ while a dialog closes: the manager stops reporting it at
 * once, but its object stays until the animation has ended.
 */
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/CaseName.h"
#include "support/GameTest.h"
#include "support/PanelsWithAds.h"
#include "ui/UIManager.h"
#include "ui/UIMap.h"
#include "ui/UIMessage.h"
#include "ui/UIMessageBox.h"

namespace {

using test::ShowAnswer;

// The shipped panel templates, opened through the manager and tapped through the dispatcher.
class MessagePanelsTest : public test::GameTest, protected test::PanelsWithAds {
protected:
    MessagePanelsTest() {
        // Templates name their components by type, so the types are registered before any panel is
        // installed.
        wg::RegisterGameComponents(runtime().components());
        InstallPanelsAndAds();
        Frames(1);
    }

    wg::UIManager& manager() { return *wg::UIManager::Instance(); }
    void OpenMessage(wg::UIMessage_UIData data) {
        manager().OpenMsgPanel(std::move(data));
        Frames(20);  // loaded and popped open
    }
    // Counts 60 frames to a second and rounds to the nearest frame, so 0.35 s is 21 frames.
    // Without the added half, a product just under a whole number would lose a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    bool MessageShown() { return manager().HasUI(wg::kMessagePanel); }

    // Callbacks add to this in the order they run; the joined text is empty when none has run.
    test::CallLog heard_;
};

TEST_F(MessagePanelsTest, AdDialogWhoseVideoFailsStaysOpenAndASecondTapTriesAgain) {
    wg::UIMessage_UIData data;
    data.msg = "观看视频获得奖励";
    data.needAd = true;
    data.rightBtnCb = [this] { heard_.Add("right"); };
    // Scripts the answer to the first show only; the second tap gets the default one.
    network_->ScriptShow(ShowAnswer::VideoError());
    OpenMessage(std::move(data));
    EXPECT_TRUE(ui_.IsVisible("Message_Panel/Window/RightBtn/AdMark"));

    ASSERT_TRUE(ui_.Click("Message_Panel/Window/RightBtn"));
    Frames(3);
    // A failed video neither closes the dialog nor runs the callback, so the player can try again.
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(heard_.Joined(), "");

    ASSERT_TRUE(ui_.Click("Message_Panel/Window/RightBtn"));  // rewarded by default
    Frames(3);
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(heard_.Joined(), "right");
    // Two shows prove that the second tap asked for a new video and did not reuse the first
    // answer.
    EXPECT_EQ(network_->showCount(), 2);
}

struct ButtonCase {
    const char* name;
    bool showLeftBtn;
    const char* tap;
    // The number is a bool turned into text: 1 means the manager had already dropped the dialog
    // when the callback ran. A callback can therefore open another message without meeting the old
    // one.
    const char* heard;
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
};

class MessageButtons : public MessagePanelsTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(MessageButtons, EachButtonClosesTheDialogThenRunsOnlyItsOwnCallback) {
    wg::UIMessage_UIData data;
    data.msg = "确定放弃吗？";
    data.showLeftBtn = GetParam().showLeftBtn;
    data.leftBtnCb = [this] { heard_.Add("left after close=" + std::to_string(!MessageShown())); };
    data.rightBtnCb = [this] { heard_.Add("right after close=" + std::to_string(!MessageShown())); };
    data.closeBtnCb = [this] { heard_.Add("close after close=" + std::to_string(!MessageShown())); };
    OpenMessage(std::move(data));
    EXPECT_EQ(ui_.TextOf("Message_Panel/Window/MsgText"), "确定放弃吗？");
    EXPECT_EQ(ui_.TextOf("Message_Panel/Window/RightBtn"), "确认");
    EXPECT_EQ(ui_.IsVisible("Message_Panel/Window/LeftBtn"), GetParam().showLeftBtn);
    EXPECT_FALSE(ui_.IsVisible("Message_Panel/Window/RightBtn/AdMark"));

    ASSERT_TRUE(ui_.Click(std::string("Message_Panel/Window/") + GetParam().tap));
    // No frame runs between the click and this check, so the callback must run within the click
    // itself.
    EXPECT_EQ(heard_.Joined(), GetParam().heard);
    // 0.3 s outlasts the 0.2 s close animation, after which the object must be gone.
    Seconds(0.3f);
    EXPECT_EQ(ui_.Find("Message_Panel"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(MessagePanels, MessageButtons,
                         testing::Values(ButtonCase{"Left", true, "LeftBtn", "left after close=1"},
                                         ButtonCase{"Right", true, "RightBtn", "right after close=1"},
                                         ButtonCase{"CloseWithoutLeftButton", false, "CloseBtn",
                                                    "close after close=1"}),
                         test::kCaseName);

// The observed fault: a dialog ran its right-button action twice and its left one
// once when tapped again during its close animation.
TEST_F(MessagePanelsTest, TapsDuringTheCloseAnimationRunNoFurtherAction) {
    wg::UIMessage_UIData data;
    data.msg = "确定放弃吗？";
    data.showLeftBtn = true;
    data.leftBtnCb = [this] { heard_.Add("left"); };
    data.rightBtnCb = [this] { heard_.Add("right"); };
    data.closeBtnCb = [this] { heard_.Add("close"); };
    OpenMessage(std::move(data));

    ASSERT_TRUE(ui_.Click("Message_Panel/Window/RightBtn"));
    Frames(2);  // the 0.2 s close animation is still running
    ASSERT_NE(ui_.Find("Message_Panel"), nullptr);
    // A false return means the tap reached no button. The button already used is tried as well as
    // the other two.
    for (const char* button : {"RightBtn", "LeftBtn", "CloseBtn"})
        EXPECT_FALSE(ui_.Click(std::string("Message_Panel/Window/") + button)) << button;
    Seconds(0.3f);

    EXPECT_EQ(heard_.Joined(), "right");
    EXPECT_EQ(ui_.Find("Message_Panel"), nullptr);
}

class ToastTest : public MessagePanelsTest {
protected:
    // This and Rise look the toast up on each call and use the result directly, so call them only
    // while the toast exists.
    float Alpha() { return ui_.Find("MessageBox_Panel")->GetComponent<eng::ui::CanvasGroup>()->alpha(); }
    float Rise() { return ui_.Find("MessageBox_Panel")->GetComponent<eng::ui::RectTransform>()->anchoredPosition().y; }
};

// Counted from the opening, the checks fall at about 0.22 s and 2.12 s (fully shown), 2.47 s
// (rising and fading) and 2.72 s (closed).
TEST_F(ToastTest, FadesInStaysThenRisesWhileFadingOutAndCloses) {
    manager().OpenMsgBox("金币不足");
    Frames(1);
    EXPECT_EQ(ui_.TextOf("MessageBox_Panel/Box/Text"), "金币不足");
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Seconds(1.9f);  // just before the 2.2 s mark
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Rise(), 0.0f);
    Seconds(0.35f);
    EXPECT_GT(Rise(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    Seconds(0.25f);
    EXPECT_FALSE(manager().HasUI(wg::kMessageBoxPanel));
}

TEST_F(ToastTest, ASecondToastReplacesTheTextAndStartsTheShowOver) {
    manager().OpenMsgBox("金币不足");
    Frames(1);
    Seconds(2.4f);  // already rising
    ASSERT_GT(Rise(), 0.0f);
    manager().OpenMsgBox("碎片不足");
    // The toast is already loaded, so the new text and the reset position show without a frame
    // being run.
    EXPECT_EQ(ui_.TextOf("MessageBox_Panel/Box/Text"), "碎片不足");
    EXPECT_FLOAT_EQ(Rise(), 0.0f);
    // The first toast's own timing would have closed it well before this point, so a toast that is
    // still open proves the restart. It closes within the next 0.2 s.
    Seconds(2.6f);
    EXPECT_TRUE(manager().HasUI(wg::kMessageBoxPanel));
    Seconds(0.2f);
    EXPECT_FALSE(manager().HasUI(wg::kMessageBoxPanel));
}

TEST_F(MessagePanelsTest, MapPanelsAttributeButtonSwapsItForTheAttributePanel) {
    manager().OpenUI("Map_Panel", {});
    Frames(20);
    ASSERT_TRUE(ui_.Click("Map_Panel/Window/AttributeBtn"));
    // The swap happens within the click: one panel is gone and the other is known to the manager
    // before any frame runs.
    EXPECT_FALSE(manager().HasUI("Map_Panel"));
    EXPECT_TRUE(manager().HasUI(wg::kAttributePanel));
}

}  // namespace
