/*
 * Plays the task screens as a player would: records progress in the task manager, taps buttons
 * found by their path in the UI tree, then reads texts, visibility, the wallet and task states.
 * The fixture's constructor lays down the task, hero and skill records, so they exist before a
 * test starts the game with Start() or StartOn(). A test then opens a panel, gives it frames to
 * load, and alternates RecordTask() with taps. Progress recorded before opening shows how a panel
 * loads its state; progress recorded afterwards shows that an open panel follows the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "meta/HeroManager.h"
#include "meta/TaskManager.h"
#include "meta/UIRewardData.h"
#include "skill/SkillDataManager.h"
#include "support/CaseName.h"
#include "ui/DingMsgItem.h"
#include "ui/pages/PageTest.h"
#include "ui/tasks/CumulativeRewardBar.h"
#include "ui/tasks/UIOneDay.h"
#include "ui/tasks/UITask.h"

namespace {

using wg::TaskCondition;
using wg::TaskState;

// Sets the level and leaves the other fields at their defaults, which is enough for a HeroLv
// condition. The level is the value reached, not an amount to add: LvParam(6) alone meets the goal
// of 5 in task "3".
wg::TaskConditionParam LvParam(int lv) {
    wg::TaskConditionParam param;
    param.lv = lv;
    return param;
}

// Names the skill just gained. Task "2" has skillId "0" in its record and is completed by gaining
// skill "1", so the two ids need not match there.
wg::TaskConditionParam SkillParam(const char* skillId) {
    wg::TaskConditionParam param;
    param.skillId = skillId;
    return param;
}

// The list paths end in a slash so that a row name can be appended directly; Rows() relies on it
// and cuts it off. kKillBar has no slash, so its users add their own.
constexpr const char* kAchievements = "Task_Panel/List/Viewport/Content/";
constexpr const char* kDaily = "OneDay_Panel/Window/Pages/Daily/List/Viewport/Content/";
constexpr const char* kAct = "OneDay_Panel/Window/Pages/Act/List/Viewport/Content/";
constexpr const char* kKillBar = "OneDay_Panel/Window/Pages/Cumulative/KillBar";

// Achievements paying coins ("10", 10 kills), a skill ("2", any skill gained)
// and a hero ("3", hero level 5); daily tasks for 3 ads (coins) and 2 shares
// (dice, may be doubled); an invitation and a follow task; the kill milestones
// "4", "25", "26" (1000, 5000, 20000 kills; "4" pays a skill first) that the
// panel's kill bar groups.
class TaskPageTest : public test::PageTest {
protected:
    // The achievements are added as "10", "2", "3" on purpose out of order: the panel has to sort
    // them itself for the list test to pass.
    TaskPageTest() {
        // The hero's and the skill's names are what the reward lines print, as in "解锁沙狐" for task
        // "3" and "解锁钉刺风暴" for task "2".
        AddConfig("HeroConfig", R"({"id":"3","heroName":"沙狐"})");
        AddConfig("SkillConfig", R"({"id":"6","skillName":"钉刺风暴","desc":"钉子四散飞出。"})");
        Task(
            R"("id":"10","taskType":0,"condition":10,"count":10,"desc":"击败{1}只怪物（{0}/{1}）","rewardType":3,"rewardCurrencyCount":{"type":1,"count":300})");
        Task(
            R"("id":"2","taskType":0,"condition":4,"skillId":"0","count":1,"desc":"获得任意技能","rewardType":1,"rewardSkillId":"6")");
        // count repeats the level because the text is filled from progress and count: {0} is the
        // progress and {1} the goal, giving 5/5 once the level is met.
        Task(
            R"("id":"3","taskType":0,"condition":1,"lv":5,"count":5,"desc":"英雄等级达到{1}级（{0}/{1}）","rewardType":2,"rewardHeroId":"3")");
        Task(
            R"("id":"40","taskType":1,"condition":14,"count":3,"desc":"观看{1}次视频（{0}/{1}）","rewardType":3,"rewardCurrencyCount":{"type":1,"count":100})");
        Task(
            R"("id":"41","taskType":1,"condition":12,"count":2,"canDouble":true,"desc":"分享{1}次（{0}/{1}）","rewardType":3,"rewardCurrencyCount":{"type":3,"count":1})");
        // This invitation shows its button before it is complete, while the follow task below,
        // with another extraOperation, shows none in that state.
        Task(
            R"("id":"50","taskType":3,"condition":15,"count":1,"extraOperation":3,"desc":"邀请{1}位好友（{0}/{1}）","rewardType":3,"rewardCurrencyCount":{"type":1,"count":500})");
        Task(
            R"("id":"51","taskType":3,"condition":16,"count":1,"extraOperation":2,"desc":"关注官方抖音号","rewardType":3,"rewardCurrencyCount":{"type":1,"count":200})");
        // With hasFirstSpecialReward the row advertises and pays the skill, not the currency that
        // the same record also names.
        Task(
            R"("id":"4","taskType":2,"condition":10,"count":1000,"desc":"累计击败{1}只怪物（{0}/{1}）","rewardType":3,"rewardCurrencyCount":{"type":2,"count":5},"hasFirstSpecialReward":true,"firstSpecialRewardType":1,"specialRewardSkillId":"6")");
        Task(
            R"("id":"25","taskType":2,"condition":10,"count":5000,"desc":"累计击败{1}只怪物（{0}/{1}）","rewardType":3,"rewardCurrencyCount":{"type":2,"count":20})");
        Task(
            R"("id":"26","taskType":2,"condition":10,"count":20000,"desc":"累计击败{1}只怪物（{0}/{1}）","rewardType":3,"rewardCurrencyCount":{"type":1,"count":3000})");
    }

    // Adds the outer braces, so fields must be a bare list of JSON members without them.
    void Task(const std::string& fields) { AddConfig("TaskConfig", "{" + fields + "}"); }
    wg::TaskManager& tasks() { return *wg::TaskManager::Instance(); }
    // Dereferences the lookup unchecked, so the id has to be one of the tasks configured above.
    TaskState State(const char* id) { return tasks().GetTaskData(id)->state; }
    // Twenty frames let the panel load and get through its opening before a test looks up paths in
    // it. A test that needs the panel half open calls OpenUI() itself and waits less.
    void OpenOneDay(wg::OneDayTab tab) {
        manager().OpenUI(wg::kOneDayPanel, tab);
        Frames(20);
    }
    // Returns the names of the active rows in child order, so a comparison checks both which rows
    // show and how they are sorted. The list must already be loaded, since the result of Find() is
    // used without a check.
    std::vector<std::string> Rows(const std::string& content) {
        std::vector<std::string> rows;
        for (const auto& child : ui_.Find(content.substr(0, content.size() - 1))->children())
            if (child->activeSelf()) rows.push_back(child->name());
        return rows;
    }
};

TEST_F(TaskPageTest, AchievementsListByIdWithProgressRewardAndTheCountReached) {
    StartOn(wg::kTaskPanel);
    // Ids sort as numbers: compared as strings, "10" would come before "2".
    EXPECT_EQ(Rows(kAchievements), (std::vector<std::string>{"Task_2", "Task_3", "Task_10"}));
    // Recorded while the panel is open, with no frame in between, so the row has to update at
    // once: 4 of 10, and no claim button yet.
    tasks().RecordTask(TaskCondition::EnemyCount, 4);
    EXPECT_EQ(Text(kAchievements + std::string("Task_10/Desc")), "击败10只怪物（4/10）");
    EXPECT_EQ(Text(kAchievements + std::string("Task_10/Reward")), "获得金币x300");
    EXPECT_EQ(Text(kAchievements + std::string("Task_2/Reward")), "解锁钉刺风暴");
    EXPECT_EQ(Text(kAchievements + std::string("Task_3/Reward")), "解锁沙狐");
    EXPECT_FALSE(ui_.IsVisible(kAchievements + std::string("Task_10/Btn")));
    EXPECT_EQ(Text("Task_Panel/Header"), "已完成:0/3");

    // A goal tested against a battle's values shows reached once met.
    tasks().RecordTask(TaskCondition::HeroLv, LvParam(6));
    // Level 6 is past the goal, yet the text stops at 5/5 and does not read 6/5.
    EXPECT_EQ(Text(kAchievements + std::string("Task_3/Desc")), "英雄等级达到5级（5/5）");
    EXPECT_EQ(Text("Task_Panel/Header"), "已完成:1/3");
}

TEST_F(TaskPageTest, ClaimingPaysOnceAndTheRowShowsItClaimed) {
    StartOn(wg::kTaskPanel);
    // Emptying the wallet first makes the 300 below proof of exactly one payment; a double claim
    // would leave 600.
    SetCoins(0);
    tasks().RecordTask(TaskCondition::EnemyCount, 10);
    const std::string claim = kAchievements + std::string("Task_10/Btn");
    ASSERT_TRUE(ui_.IsVisible(claim));
    ASSERT_TRUE(ui_.Click(claim));
    EXPECT_FALSE(ui_.Click(claim));  // a second tap in the same frame finds no button
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(State("10"), TaskState::Received);
    EXPECT_TRUE(ui_.IsVisible(kAchievements + std::string("Task_10/Claimed")));
    // A claimed task still counts as completed, so the header stays at 1 of 3 after the claim.
    EXPECT_EQ(Text("Task_Panel/Header"), "已完成:1/3");
    // The payment is immediate, but the message box announcing it needs frames to open.
    Frames(2);
    EXPECT_TRUE(manager().HasUI(wg::kMessageBoxPanel));  // "获得金币x300"
}

struct PanelRewardCase {
    const char* name;
    const char* taskId;
    const char* panel;
};

class TaskRewardPanels : public TaskPageTest, public testing::WithParamInterface<PanelRewardCase> {};

// Both achievements are completed in each case and only the one under test is claimed, so the
// panel that opens must come from that claim.
TEST_P(TaskRewardPanels, AHeroOrSkillRewardOpensItsPanel) {
    StartOn(wg::kTaskPanel);
    tasks().RecordTask(TaskCondition::AddSkill, SkillParam("1"));
    tasks().RecordTask(TaskCondition::HeroLv, LvParam(5));
    ASSERT_TRUE(ui_.Click(kAchievements + std::string("Task_") + GetParam().taskId + "/Btn"));
    Frames(20);
    EXPECT_TRUE(manager().HasUI(GetParam().panel));
}

INSTANTIATE_TEST_SUITE_P(TaskPage, TaskRewardPanels,
                         testing::Values(PanelRewardCase{"Skill", "2", "NewSkill_Panel"},
                                         PanelRewardCase{"Hero", "3", "HeroReward_Panel"}),
                         test::kCaseName);

// Both rewards are checked before any frame runs: they take effect on the tap and do not wait for
// their panels. Gaining skill "1" completes the task, while the skill unlocked is the reward, "6".
// The hero goes to NeedUnlock, so claiming finds him but leaves the unlocking to do.
TEST_F(TaskPageTest, ASkillRewardUnlocksTheSkillAndAHeroRewardFindsTheHero) {
    StartOn(wg::kTaskPanel);
    tasks().RecordTask(TaskCondition::AddSkill, SkillParam("1"));
    tasks().RecordTask(TaskCondition::HeroLv, LvParam(5));
    ASSERT_TRUE(ui_.Click(kAchievements + std::string("Task_2/Btn")));
    ASSERT_TRUE(ui_.Click(kAchievements + std::string("Task_3/Btn")));
    EXPECT_TRUE(wg::SkillDataManager::Instance()->SkillIsUnlock("6"));
    EXPECT_EQ(wg::HeroManager::Instance()->GetHeroData("3").state, wg::HeroState::NeedUnlock);
    Frames(20);
    EXPECT_EQ(Text("NewSkill_Panel/Window/CardInfo/NameText"), "钉刺风暴");
}

TEST_F(TaskPageTest, TheDailyButtonOpensTheActivityPanelOnItsDailyTab) {
    StartOn(wg::kTaskPanel);
    ASSERT_TRUE(ui_.Click("Task_Panel/DailyBtn"));
    Frames(20);
    auto* panel = dynamic_cast<wg::UIOneDay*>(manager().GetUI(wg::kOneDayPanel));
    ASSERT_NE(panel, nullptr);
    // The tab is checked twice, as the panel's own state and as the page that is visible, because
    // either could change without the other.
    EXPECT_EQ(panel->shownTab(), wg::OneDayTab::Daily);
    EXPECT_TRUE(ui_.IsVisible("OneDay_Panel/Window/Pages/Daily"));
    EXPECT_FALSE(ui_.IsVisible("OneDay_Panel/Window/Pages/Act"));
    EXPECT_EQ(Rows(kDaily), (std::vector<std::string>{"Task_40", "Task_41"}));

    ASSERT_TRUE(ui_.Click("OneDay_Panel/Window/Tabs/Tab2"));
    EXPECT_TRUE(ui_.IsVisible("OneDay_Panel/Window/Pages/Cumulative"));
    EXPECT_FALSE(ui_.IsVisible("OneDay_Panel/Window/Pages/Daily"));
}

TEST_F(TaskPageTest, ADailyClaimPaysOnceAndADoublableOneGoesToTheDoublePanel) {
    Start();
    OpenOneDay(wg::OneDayTab::Daily);
    SetCoins(0);
    tasks().RecordTask(TaskCondition::WatchAdCount, 3);
    // Two shares complete task "41", whose canDouble flag sends the tap to the double panel
    // instead of the wallet.
    tasks().RecordTask(TaskCondition::ShareCount, 2);
    ASSERT_TRUE(ui_.Click(kDaily + std::string("Task_40/Btn")));
    EXPECT_FALSE(ui_.Click(kDaily + std::string("Task_40/Btn")));
    EXPECT_EQ(Coins(), 100);

    ASSERT_TRUE(ui_.Click(kDaily + std::string("Task_41/Btn")));
    Frames(20);
    EXPECT_TRUE(manager().HasUI(wg::kDoubleRewardPanel));
    EXPECT_EQ(State("41"), TaskState::Complete);  // the double panel pays and claims
}

TEST_F(TaskPageTest, AClaimedDailyTaskStartsOverOnScreenAtTheNextGameDay) {
    Start();
    OpenOneDay(wg::OneDayTab::Daily);
    tasks().RecordTask(TaskCondition::WatchAdCount, 3);
    ASSERT_TRUE(ui_.Click(kDaily + std::string("Task_40/Btn")));
    ASSERT_TRUE(ui_.IsVisible(kDaily + std::string("Task_40/Claimed")));
    // A full day, 86400 seconds, reaches the next game day whatever hour the test clock starts at.
    // The refresh is then called by hand, and the open row must fall from 3/3 to 0/3 without being
    // reopened.
    clock_->Advance(24 * 3600);
    tasks().CheckDailyTaskRefresh();
    EXPECT_EQ(Text(kDaily + std::string("Task_40/Desc")), "观看3次视频（0/3）");
    EXPECT_FALSE(ui_.IsVisible(kDaily + std::string("Task_40/Claimed")));
    EXPECT_FALSE(ui_.IsVisible(kDaily + std::string("Task_40/Btn")));
}

// One button does two jobs. The first tap shares, which completes the task but pays nothing, and
// the label turns from "邀请" to "领取"; the second tap claims the 500 and hides the button.
TEST_F(TaskPageTest, TheInviteButtonSharesAndTheInvitationCanThenBeClaimed) {
    Start();
    OpenOneDay(wg::OneDayTab::ShareAct);
    const std::string invite = kAct + std::string("Task_50/Btn");
    EXPECT_EQ(Text(invite), "邀请");
    EXPECT_FALSE(ui_.IsVisible(kAct + std::string("Task_51/Btn")));  // nothing completes a follow task
    SetCoins(0);
    ASSERT_TRUE(ui_.Click(invite));
    EXPECT_EQ(State("50"), TaskState::Complete);
    EXPECT_EQ(Text(invite), "领取");
    EXPECT_EQ(Coins(), 0);
    ASSERT_TRUE(ui_.Click(invite));
    EXPECT_EQ(Coins(), 500);
    EXPECT_FALSE(ui_.IsVisible(invite));
}

class CumulativeBarTest : public TaskPageTest {
protected:
    // Looks the bar up on each call and dereferences it unchecked, so the activity panel has to be
    // open first.
    wg::CumulativeRewardBar& bar() { return *ui_.Find(kKillBar)->GetComponent<wg::CumulativeRewardBar>(); }
    // Builds the path of one part of a milestone: Milestone("4", "Btn") gives the kill bar's path
    // followed by "/Items/Task_4/Btn".
    std::string Milestone(const char* id, const char* part) {
        return kKillBar + std::string("/Items/Task_") + id + "/" + part;
    }
    float Fill(int segment) {
        return ui_.Find(kKillBar + std::string("/Segments/Seg") + std::to_string(segment))
            ->GetComponent<eng::ui::Image>()
            ->fillAmount();
    }
};

// The kills are recorded before the panel opens, so the bar has the whole way to run. At one bar
// per 0.5 s, reaching 0.75 takes 0.375 s: it is still short after the opening frames, and a
// further 0.4 s is enough.
TEST_F(CumulativeBarTest, FillsTowardsTheLastGoalAtOneBarPerHalfSecond) {
    Start();
    tasks().RecordTask(TaskCondition::EnemyCount, 15000);  // 15000 of the last goal, 20000
    OpenOneDay(wg::OneDayTab::Cumulative);
    EXPECT_FLOAT_EQ(bar().targetProgress(), 0.75f);
    EXPECT_LT(bar().progress(), 0.75f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(bar().progress(), 0.75f);
    // The three segments are equally long whatever their goals: 0.75 of the bar is 2.25 segments,
    // so two are full and the third is at 0.25. Measured between the goals 5000 and 20000, the
    // third would be at about 0.67.
    EXPECT_FLOAT_EQ(Fill(0), 1.0f);
    EXPECT_FLOAT_EQ(Fill(1), 1.0f);
    EXPECT_NEAR(Fill(2), 0.25f, 1e-5f);
    EXPECT_EQ(Text(kKillBar + std::string("/Title")), "累计击败20000只怪物（15000/20000）");
}

TEST_F(CumulativeBarTest, AMilestoneClaimsOnlyWhenReachedAndPaysItsSpecialRewardFirst) {
    Start();
    OpenOneDay(wg::OneDayTab::Cumulative);
    EXPECT_EQ(Text(Milestone("4", "Reward")), "解锁钉刺风暴");
    EXPECT_TRUE(ui_.IsVisible(Milestone("4", "Locked")));
    EXPECT_FALSE(ui_.Click(Milestone("4", "Btn")));

    // Exactly the first goal: 1000 kills unlock "4", while "25" still needs 5000.
    tasks().RecordTask(TaskCondition::EnemyCount, 1000);
    EXPECT_FALSE(ui_.IsVisible(Milestone("4", "Locked")));
    EXPECT_TRUE(ui_.IsVisible(Milestone("25", "Locked")));
    ASSERT_TRUE(ui_.Click(Milestone("4", "Btn")));
    EXPECT_TRUE(wg::SkillDataManager::Instance()->SkillIsUnlock("6"));
    EXPECT_TRUE(ui_.IsVisible(Milestone("4", "Claimed")));
    EXPECT_FALSE(ui_.IsVisible(Milestone("4", "Btn")));
    EXPECT_EQ(Text(Milestone("25", "Desc")), "5000");
}

// The activity panel scales open and closed in 0.2 s: a tap while it opens
// claims once, a tap while it closes claims nothing.
TEST_F(TaskPageTest, ClaimsDuringThePanelsOpeningActOnceAndDuringItsClosingNotAtAll) {
    // Both tasks are completed before the panel opens, so their buttons can be claimed as soon as
    // the rows exist.
    Start();
    SetCoins(0);
    tasks().RecordTask(TaskCondition::WatchAdCount, 3);
    tasks().RecordTask(TaskCondition::ShareCount, 2);
    manager().OpenUI(wg::kOneDayPanel, wg::OneDayTab::Daily);
    Frames(3);  // loaded, still scaling up
    ASSERT_TRUE(ui_.Click(kDaily + std::string("Task_40/Btn")));
    EXPECT_EQ(Coins(), 100);

    // Longer than the 0.2 s scaling, so the opening is over before the close button is tapped.
    Seconds(0.3f);
    ASSERT_TRUE(ui_.Click("OneDay_Panel/Window/CloseBtn"));
    // Two frames into the closing the panel still exists, but its buttons no longer respond.
    Frames(2);
    EXPECT_FALSE(ui_.Click(kDaily + std::string("Task_41/Btn")));
    Seconds(0.3f);
    EXPECT_FALSE(manager().HasUI(wg::kDoubleRewardPanel));
    // The ignored tap costs the player nothing: the task stays complete and can be claimed later.
    EXPECT_EQ(State("41"), TaskState::Complete);
    EXPECT_EQ(ui_.Find("OneDay_Panel"), nullptr);
}

}  // namespace
