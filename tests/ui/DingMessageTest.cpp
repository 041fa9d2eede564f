/*
 * Plays the shipped notification frame by frame over a small game whose two tasks complete on
 * demand. A test completes tasks first and then opens the panel, which turns the waiting
 * completion flags into rows and clears them. From there the tests step through fixed times and
 * read row opacity and container height to see the reveal, the stay and the exit. Recorders for
 * lobby tabs and opened panels show where a tapped row leads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAutomation.h"
#include "meta/MetaGameTest.h"
#include "meta/TaskManager.h"
#include "support/RecordingLobbyTabs.h"
#include "ui/DingMsgItem.h"
#include "ui/UIDingMessage.h"
#include "ui/UIManager.h"

namespace {

using ::test::PrintTo;
using wg::DingMsgType;
using wg::LobbyTabEnum;

// The shipped notification over a game with one achievement and one activity
// task, each completed by a single report.
class DingMessageTest : public test::MetaGameTest {
protected:
    // Tasks, component types and the panel manager are all in place before Start, so the game
    // starts with them.
    DingMessageTest() {
        AddConfig(
            "TaskConfig",
            R"({"id":"1","taskType":0,"condition":10,"count":1,"rewardType":3,"rewardCurrencyCount":{"type":1,"count":10}})");
        AddConfig(
            "TaskConfig",
            R"({"id":"2","taskType":3,"condition":12,"count":1,"rewardType":3,"rewardCurrencyCount":{"type":1,"count":10}})");
        wg::RegisterGameComponents(runtime().components());
        wg::UIManager::CreateIns();
        Start();
    }

    wg::TaskManager& tasks() { return *wg::TaskManager::Instance(); }
    void CompleteAchievement() { tasks().RecordTask(wg::TaskCondition::EnemyCount, 1); }
    void CompleteActivity() { tasks().RecordTask(wg::TaskCondition::ShareCount, 1); }
    wg::UIManager& manager() { return *wg::UIManager::Instance(); }
    // Opens the notification and waits for its template (one frame of loading).
    wg::UIDingMessage& OpenNow() {
        // Completions must be reported before this call, since the rows are made from the flags
        // found on opening.
        manager().OpenUI(wg::kDingMessagePanel, {});
        Frames(1);
        auto* panel = dynamic_cast<wg::UIDingMessage*>(manager().GetUI(wg::kDingMessagePanel));
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    std::vector<DingMsgType> RowTypes(const wg::UIDingMessage& panel) {
        std::vector<DingMsgType> types;
        for (const auto& row : panel.dingMsgItemList()) types.push_back(row->msgType());
        return types;
    }
    static float Alpha(const wg::UIDingMessage& panel, std::size_t row) {
        return panel.dingMsgItemList().at(row)->group().alpha();
    }
    // Height is measured upwards from the resting line at the top edge: a positive value is hidden
    // above the screen, and -topDistance is fully down with the gap showing.
    float ContainerY() {
        return ui_.Find("Ding_Message/MsgRect")->GetComponent<eng::ui::RectTransform>()->anchoredPosition().y;
    }
    bool Shown() { return manager().HasUI(wg::kDingMessagePanel); }
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 5.86 seconds are 351.6 frames
    // and run as 352.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    eng::LogCapture log_;
    eng::ui::UiAutomation ui_;
    test::RecordingLobbyTabs tabs_;
};

// Order in the list and order of appearance are opposite: the activity row is made first, yet the
// achievement row fades in first. After 0.25 s only row 1 is visible, and by 1.15 s row 0 is too.
TEST_F(DingMessageTest, BothFlagsMakeTheActivityRowFirstAndRevealTheAchievementRowFirst) {
    CompleteAchievement();
    CompleteActivity();
    wg::UIDingMessage& panel = OpenNow();
    ASSERT_EQ(RowTypes(panel), (std::vector{DingMsgType::ActComplete, DingMsgType::TaskComplete}));
    EXPECT_FALSE(tasks().HasActComplete());
    EXPECT_FALSE(tasks().HasTaskComplete());
    const auto& rows = panel.dingMsgItemList();
    EXPECT_EQ(ui_.TextOf("Ding_Message/MsgRect/MsgItem/Title"), "叮！任务完成");
    EXPECT_EQ(ui_.TextOf("Ding_Message/MsgRect/MsgItem/Text"), "有新任务达成，点击跳转>>>");
    EXPECT_EQ(*eng::ui::UiAutomation(&rows[1]->gameObject()).TextOf("Title"), "叮！新成就");
    EXPECT_EQ(*eng::ui::UiAutomation(&rows[1]->gameObject()).TextOf("Text"), "有新成就解锁，点击跳转>>>");
    EXPECT_FLOAT_EQ(Alpha(panel, 0), 0.0f) << "rows start transparent";

    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Alpha(panel, 1), 1.0f) << "the last row made comes in first";
    EXPECT_FLOAT_EQ(Alpha(panel, 0), 0.0f);
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Alpha(panel, 0), 1.0f);
}

// The checks fall inside the phases, not on their borders. Reveal and pause end at about 0.9 s and
// the show at 5.4 s; fading and rising then take some 0.4 s, so the panel is gone at 5.8 s.
TEST_F(DingMessageTest, OneRowSlidesDownStaysThenSlidesUpAndCloses) {
    CompleteActivity();
    wg::UIDingMessage& panel = OpenNow();
    // The container starts at one row's height and moves by that height plus the gap, which is why
    // it comes to rest at -topDistance.
    const float step = panel.msgItemHeight() + panel.topDistance;
    ASSERT_GT(panel.msgItemHeight(), 0.0f);
    EXPECT_FLOAT_EQ(panel.msgRectHeight(), panel.msgItemHeight());
    EXPECT_FLOAT_EQ(ContainerY(), panel.msgRectHeight()) << "starts just above the top edge";
    EXPECT_TRUE(panel.isDown());

    Seconds(0.1f);  // fading in, not moved yet
    EXPECT_GT(Alpha(panel, 0), 0.0f);
    EXPECT_FLOAT_EQ(ContainerY(), panel.msgRectHeight());
    Seconds(0.4f);  // moved down by one row and gap
    EXPECT_FLOAT_EQ(Alpha(panel, 0), 1.0f);
    EXPECT_FLOAT_EQ(ContainerY(), panel.msgRectHeight() - step);
    Seconds(4.8f);  // 0.5 s pause and 4.5 s show: still down
    EXPECT_FLOAT_EQ(Alpha(panel, 0), 1.0f);
    Seconds(0.2f);  // fading out
    EXPECT_LT(Alpha(panel, 0), 1.0f);
    EXPECT_FLOAT_EQ(ContainerY(), -panel.topDistance);
    Seconds(0.2f);  // rising at constant speed
    EXPECT_GT(ContainerY(), -panel.topDistance);
    EXPECT_TRUE(Shown());
    Seconds(0.1f);
    EXPECT_FALSE(Shown());
}

// The achievement completes only after the panel has opened, so its flag must survive the second
// open, or its notice would be lost.
TEST_F(DingMessageTest, OpeningAgainWhileShowingAddsNoRowsAndClearsNoFlags) {
    CompleteActivity();
    wg::UIDingMessage& panel = OpenNow();
    CompleteAchievement();
    manager().OpenUI(wg::kDingMessagePanel, {});
    Frames(1);
    EXPECT_EQ(&panel, manager().GetUI(wg::kDingMessagePanel));
    EXPECT_EQ(RowTypes(panel), std::vector{DingMsgType::ActComplete});
    EXPECT_TRUE(tasks().HasTaskComplete()) << "left for the next notification";
    // 0.9 s of reveal and pause, 4.5 s of show, 0.41 s of leaving and a little slack, all counted
    // from the first open. A restarted show would still be up.
    Seconds(0.9f + 4.5f + 0.41f + 0.05f);
    EXPECT_FALSE(Shown()) << "the second open did not restart the show";
}

// With no row there is nothing to fade or slide, so only the 4.5 s of show count: open at 4.4 s,
// closed at 4.6 s.
TEST_F(DingMessageTest, WithoutCompletionsShowsNoRowAndClosesAfterTheShow) {
    wg::UIDingMessage& panel = OpenNow();
    EXPECT_TRUE(panel.dingMsgItemList().empty());
    Seconds(4.4f);
    EXPECT_TRUE(Shown());
    Seconds(0.2f);
    EXPECT_FALSE(Shown());
}

struct TapCase {
    const char* name;
    bool activity;
    LobbyTabEnum tab;
    std::vector<std::string> openedAfterSlide;
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
};

class DingMessageTap : public DingMessageTest, public testing::WithParamInterface<TapCase> {};

// The tap closes the notice and starts the tab slide at once, but a panel may open only when the
// slide has ended. EndSlide sets that moment, so both sides of it can be checked.
TEST_P(DingMessageTap, TappingARowClosesTheNoticeAndGoesToItsList) {
    GetParam().activity ? CompleteActivity() : CompleteAchievement();
    wg::UIDingMessage& panel = OpenNow();
    Seconds(0.3f);
    // Created after the notification has opened, so that it records only what the tap brings.
    test::RecordingPanelOpener opened;
    ASSERT_TRUE(ui_.ClickNode(panel.dingMsgItemList().at(0)->gameObject()));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(tabs_.moves, std::vector{GetParam().tab});
    EXPECT_TRUE(opened.Paths().empty()) << "nothing opens before the slide ends";
    tabs_.EndSlide();
    EXPECT_EQ(opened.Paths(), GetParam().openedAfterSlide);
}

// The achievement list is the Task tab itself, so nothing more opens there; the activity list is a
// panel over the Room tab.
INSTANTIATE_TEST_SUITE_P(
    DingMessage, DingMessageTap,
    testing::Values(TapCase{"ActivityRowGoesToTheRoomThenTheActivityPanel", true, LobbyTabEnum::Room, {"OneDay_Panel"}},
                    TapCase{"AchievementRowGoesToTheTaskTab", false, LobbyTabEnum::Task, {}}),
    test::kCaseName);

}  // namespace
