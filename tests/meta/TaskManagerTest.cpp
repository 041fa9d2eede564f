/*
 * Drives the task manager through a started game: progress reports, the daily reset, claims and
 * the loading of saved records. The fixture registers a small set of tasks; a test then may write
 * a save or move the clock, calls Start, reports progress and reads back states, counts, balances
 * and opened panels. A record goes from UnComplete to Complete by reports and on to Received by a
 * claim, and Restart shows what survives in the save. Configs, saves and clock times that the
 * start should see must be in place before Start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "meta/HeroManager.h"
#include "meta/InventoryManager.h"
#include "meta/LobbyEvent.h"
#include "meta/MetaGameTest.h"
#include "meta/TaskClaims.h"
#include "meta/TaskManager.h"
#include "meta/UIRewardData.h"
#include "platform/WatchAdChannel.h"
#include "platform/ads/AdsManager.h"
#include "platform/share/PlatformShareManager.h"
#include "skill/SkillDataManager.h"

namespace {

using ::test::PrintTo;
using wg::CurrencyType;
using wg::TaskCondition;
using wg::TaskState;
using wg::TaskType;
namespace TaskClaims = wg::TaskClaims;

// Times in these tests are whole seconds, as in the saved reset time.
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
// The fake clock starts at 12:00 local; these are 05:00 and 07:00 of the same date.
constexpr std::int64_t kFiveAm = test::kNoon - 7 * kHour;
// The two times lie on either side of 06:00, the hour from which a daily reset is allowed.
constexpr std::int64_t kSevenAm = test::kNoon - 5 * kHour;

class TaskManagerTest : public test::MetaGameTest {
protected:
    // Registers twelve tasks: five achievements, two daily, three cumulative and two share tasks.
    // Adding one here changes the record count and the id lists that the first test expects.
    TaskManagerTest() {
        AddConfig("HeroConfig", R"({"id":"3","initHeroState":0,"unlockType":2,"shareNeedTime":3600})");
        // Achievements.
        AddConfig(
            "TaskConfig",
            R"({"id":"1","taskType":0,"condition":1,"lv":10,"rewardType":3,"rewardCurrencyCount":{"type":1,"count":300}})");
        // Hero id "0" accepts a battle with any hero. The reward is hero 3, added above in state
        // 0, which task 9 also gives.
        AddConfig("TaskConfig",
                  R"({"id":"2","taskType":0,"condition":2,"heroId":"0","time":600,"rewardType":2,"rewardHeroId":"3"})");
        // Only reports in currency type 2 advance this task; its goal is the 50 inside the
        // currency amount.
        AddConfig(
            "TaskConfig",
            R"({"id":"6","taskType":0,"condition":9,"currencyCount":{"type":2,"count":50},"rewardType":3,"rewardCurrencyCount":{"type":1,"count":1}})");
        // The one repeatable task: its claim reopens it instead of leaving it Received.
        AddConfig(
            "TaskConfig",
            R"({"id":"7","taskType":0,"condition":4,"skillId":"0","canRepeat":true,"rewardType":3,"rewardCurrencyCount":{"type":1,"count":10}})");
        AddConfig("TaskConfig",
                  R"({"id":"8","taskType":0,"condition":11,"bossId":"8","rewardType":1,"rewardSkillId":"6"})");
        // Daily.
        AddConfig(
            "TaskConfig",
            R"({"id":"10","taskType":1,"condition":8,"count":100,"rewardType":3,"rewardCurrencyCount":{"type":1,"count":50}})");
        // Registered after id 10, and "10" also comes before "3" as text, so a list that reads 3,
        // 10 can only come from sorting ids as numbers.
        AddConfig(
            "TaskConfig",
            R"({"id":"3","taskType":1,"condition":14,"count":3,"rewardType":3,"rewardCurrencyCount":{"type":1,"count":100}})");
        // Cumulative.
        AddConfig(
            "TaskConfig",
            R"({"id":"4","taskType":2,"condition":10,"count":1000,"rewardType":3,"rewardCurrencyCount":{"type":2,"count":5},
                                   "hasFirstSpecialReward":true,"firstSpecialRewardType":1,"specialRewardSkillId":"7"})");
        // Has the same condition as task 4 but a goal of 10 instead of 1000, so ten enemies
        // complete this one and leave the other open.
        AddConfig("TaskConfig",
                  R"({"id":"9","taskType":2,"condition":10,"count":10,"rewardType":2,"rewardHeroId":"3"})");
        AddConfig(
            "TaskConfig",
            R"({"id":"40","taskType":2,"condition":3,"count":1,"rewardType":3,"rewardCurrencyCount":{"type":1,"count":70}})");
        // Share / activity.
        AddConfig(
            "TaskConfig",
            R"({"id":"5","taskType":3,"condition":15,"count":1,"extraOperation":3,"rewardType":3,"rewardCurrencyCount":{"type":1,"count":500}})");
        // The one task whose reward can be doubled, so its claim goes through the reward panel.
        AddConfig(
            "TaskConfig",
            R"({"id":"11","taskType":3,"condition":12,"count":1,"canDouble":true,"rewardType":3,"rewardCurrencyCount":{"type":3,"count":2}})");
    }
    // Looks the manager up on each call because Restart replaces it; a reference kept across a
    // restart would point at the old one.
    wg::TaskManager& tasks() { return *wg::TaskManager::Instance(); }
    // The record is dereferenced unchecked, so the id must belong to a configured or saved task.
    TaskState StateOf(const std::string& id) { return tasks().GetTaskData(id)->state; }
    int CountOf(const std::string& id) { return tasks().GetTaskData(id)->count; }
    int Balance(CurrencyType type) { return wg::InventoryManager::Instance()->GetCurrencyCount(type); }
    // Keeps the order of the manager's list, so comparisons check the sorting as well as the
    // content.
    std::vector<std::string> Ids(TaskType type) {
        std::vector<std::string> ids;
        for (const auto* data : tasks().GetTaskDataListByType(type)) ids.push_back(data->id);
        return ids;
    }
    // Must run before Start, which loads the save. `records` is the text of a JSON array and
    // `lastRefresh` the time of the last daily reset. Passing noon, where the fake clock starts,
    // keeps a daily reset from changing the loaded records.
    void SaveTasks(const std::string& records, std::int64_t lastRefresh) {
        WriteSave("TaskData", R"({"taskDataList":)" + records + R"(,"lastRefreshDailyTaskTime":)" +
                                  std::to_string(lastRefresh) + "}");
    }
};

wg::TaskConditionParam HeroLevel(int lv) {
    wg::TaskConditionParam param;
    param.lv = lv;
    return param;
}

// With no save there is no earlier reset time, so the first check resets at once and stores the
// start time, noon.
TEST_F(TaskManagerTest, NewStoreGetsARecordPerTaskListsSortedByNumericIdAndADailyResetAtOnce) {
    Start();
    EXPECT_EQ(tasks().TaskDataList().size(), 12u);
    EXPECT_EQ(Ids(TaskType::Achievement), (std::vector<std::string>{"1", "2", "6", "7", "8"}));
    EXPECT_EQ(Ids(TaskType::Daily), (std::vector<std::string>{"3", "10"}));
    // No task has type 7; asking for such a list must give an empty one.
    EXPECT_TRUE(Ids(static_cast<TaskType>(7)).empty());
    EXPECT_EQ(tasks().storeData().lastRefreshDailyTaskTime, test::kNoon);
    Restart();
    EXPECT_EQ(tasks().TaskDataList().size(), 12u) << "the records were saved";
}

// Task 3 needs three ads. The first three reports bring it to 1, 2 and 3 and each notifies the
// listener; the fourth finds it complete, so both the count and the number of updates stay at 3.
TEST_F(TaskManagerTest, CountingReportCompletesAtTheTargetAndFlagsTheActivityList) {
    Start();
    int updates = 0;
    eng::Subscription listening = tasks().OnUpdateState("3").Subscribe([&] { ++updates; });
    tasks().RecordTask(TaskCondition::WatchAdCount, 1);
    tasks().RecordTask(TaskCondition::WatchAdCount, 1);
    EXPECT_EQ(StateOf("3"), TaskState::UnComplete);
    tasks().RecordTask(TaskCondition::WatchAdCount, 1);
    tasks().RecordTask(TaskCondition::WatchAdCount, 1);
    listening.End();
    EXPECT_EQ(StateOf("3"), TaskState::Complete);
    EXPECT_EQ(CountOf("3"), 3) << "a completed task is no longer counted";
    EXPECT_EQ(updates, 3);
    // Task 3 is a daily task, so its completion raises the activity flag and not the achievement
    // one.
    EXPECT_TRUE(tasks().HasActComplete());
    EXPECT_FALSE(tasks().HasTaskComplete());
}

// The first video's progress has to survive the restart: 1 from the save plus 1 makes 2, and the
// third video reaches the goal of 3. Had the old manager kept listening, the second video could
// have been counted twice.
TEST_F(TaskManagerTest, EveryRewardedVideoCountsForTheWatchedAdTasks) {
    Start();
    wg::AdsManager::OnRewardVideoWatched().Invoke();
    Restart();
    wg::AdsManager::OnRewardVideoWatched().Invoke();
    EXPECT_EQ(CountOf("3"), 2) << "the quit manager stopped listening; the new one counts once";
    wg::AdsManager::OnRewardVideoWatched().Invoke();
    EXPECT_EQ(StateOf("3"), TaskState::Complete);
}

TEST_F(TaskManagerTest, SharedMessagesAndRecordingsCountForTheShareTasks) {
    // Added before Start so that task 12 gets its record along with the others.
    AddConfig(
        "TaskConfig",
        R"({"id":"12","taskType":3,"condition":13,"count":1,"rewardType":3,"rewardCurrencyCount":{"type":1,"count":5}})");
    Start();
    auto& share = *wg::PlatformShareManager::Instance();
    share.ShareMsgByTemplateId("", {}, {}, {});
    EXPECT_EQ(StateOf("11"), TaskState::Complete);
    share.ShareVideo({}, {}, {});
    EXPECT_EQ(StateOf("12"), TaskState::UnComplete) << "nothing recorded, nothing shared";
    // A recording has to be started and stopped before sharing a video counts; the same share call
    // a few lines up changed nothing.
    share.ManualRecordVideo();
    share.StopRecordVideo({}, {});
    share.ShareVideo({}, {}, {});
    EXPECT_EQ(StateOf("12"), TaskState::Complete);
}

// The goal is 50 fragments. The 400 coins are ignored, 30 fragments are saved over the restart,
// and 20 more reach exactly 50.
TEST_F(TaskManagerTest, CurrencyTaskCountsOnlyItsCurrencyAcrossBattles) {
    Start();
    tasks().RecordTask(TaskCondition::AddCurrencyCount, CurrencyType::Coin, 400);
    tasks().RecordTask(TaskCondition::AddCurrencyCount, CurrencyType::Fragment, 30);
    EXPECT_EQ(CountOf("6"), 30);
    Restart();
    tasks().RecordTask(TaskCondition::AddCurrencyCount, CurrencyType::Fragment, 20);
    EXPECT_EQ(StateOf("6"), TaskState::Complete);
    EXPECT_TRUE(tasks().HasTaskComplete());
}

TEST_F(TaskManagerTest, ProgressWithoutACompletionIsSavedToo) {
    Start();
    // Seven of the ten enemies of task 9, so nothing completes and progress is the only thing to
    // save.
    tasks().RecordTask(TaskCondition::EnemyCount, 7);
    // The save is read after a single frame, with no claim, completion or restart in between, so
    // progress alone must cause the write.
    Frames(1);
    // Compares raw text, so the order of a record's keys and the lack of spaces matter here.
    EXPECT_NE(ReadSave("TaskData").find(R"({"id":"9","state":0,"count":7,"receiveCount":0})"), std::string::npos);
}

// Values of a report are compared with the goal and not added up: 599 seconds fails, a later
// battle of 600 passes, and the record's count stays 0 throughout.
TEST_F(TaskManagerTest, ReportWithValuesCompletesOnlyTheTasksItMeets) {
    Start();
    wg::TaskConditionParam battle;
    battle.heroId = "2";
    battle.time = 599;
    tasks().RecordTask(TaskCondition::LifeTime, battle);
    EXPECT_EQ(StateOf("2"), TaskState::UnComplete);
    battle.time = 600;
    tasks().RecordTask(TaskCondition::LifeTime, battle);
    EXPECT_EQ(StateOf("2"), TaskState::Complete);
    EXPECT_EQ(CountOf("2"), 0);
}

// One saved reset time and one start time, with what the check at the start should do.
struct DailyResetCase {
    const char* name;
    std::int64_t lastRefresh;
    std::int64_t now;
    bool reset;
    // The stored reset time afterwards: now after a reset or a clamp, else the loaded one.
    bool storedBecomesNow;
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const DailyResetCase& c, std::ostream* os) { *os << c.name; }
};

// Takes the parameter through WithParamInterface because the base fixture is already a GoogleTest
// fixture; TestWithParam would bring in a second Test base.
class DailyResetTest : public TaskManagerTest, public testing::WithParamInterface<DailyResetCase> {};

// Starts with a claimed daily task and a claimed achievement. A reset clears the daily task's
// state and count but leaves its receive count at 1, since that number records claims over the
// task's whole life.
TEST_P(DailyResetTest, DailyTasksResetAtTheFirstCheckOfANewGameDay) {
    const auto& c = GetParam();
    SaveTasks(R"([{"id":"3","state":2,"count":3,"receiveCount":1},{"id":"1","state":2,"count":0,"receiveCount":1}])",
              c.lastRefresh);
    // The clock has to be moved before Start, because the start itself makes the daily check.
    clock_->SetNow(c.now);
    Start();
    EXPECT_EQ(StateOf("3"), c.reset ? TaskState::UnComplete : TaskState::Received);
    EXPECT_EQ(CountOf("3"), c.reset ? 0 : 3);
    EXPECT_EQ(tasks().GetTaskData("3")->receiveCount, 1);
    EXPECT_EQ(tasks().storeData().lastRefreshDailyTaskTime, c.storedBecomesNow ? c.now : c.lastRefresh);
    EXPECT_EQ(StateOf("1"), TaskState::Received) << "achievements never reset";
}

// A reset needs both a later local date than the stored one and a time of 06:00 or after. Stored
// at 05:00, the task stays claimed at 06:01 of the same date and at 05:59 of the next, and resets
// at 06:00 of the next. From 07:00, adding a day less 61 minutes gives 05:59, and a day less one
// hour gives 06:00. A stored time in the future is pulled back to now without a reset, so the next
// check works from a sensible time.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyResetTest,
    testing::Values(
        DailyResetCase{"FiveAmThenFiveFiftyNine", kFiveAm, kFiveAm + 59 * 60, false, false},
        DailyResetCase{"FiveAmThenSixSameDateWaitsForTheNextDate", kFiveAm, kFiveAm + kHour + 60, false, false},
        DailyResetCase{"FiveAmThenNextDateFiveFiftyNine", kFiveAm, kFiveAm + kDay + 59 * 60, false, false},
        DailyResetCase{"FiveAmThenNextDateSixSharp", kFiveAm, kFiveAm + kDay + kHour, true, true},
        DailyResetCase{"SevenAmThenNextDayFiveFiftyNine", kSevenAm, kSevenAm + kDay - 61 * 60, false, false},
        DailyResetCase{"SevenAmThenNextDaySixSharp", kSevenAm, kSevenAm + kDay - kHour, true, true},
        DailyResetCase{"NewStore", 0, test::kNoon, true, true},
        // A reset time later than now (the clock was set back) grants nothing.
        DailyResetCase{"ClockSetBackOneSecond", test::kNoon + 1, test::kNoon, false, true},
        DailyResetCase{"ClockSetBackADay", test::kNoon + kDay, test::kNoon, false, true},
        DailyResetCase{"AbsurdFutureReset", 9223372036854775807, test::kNoon, false, true}),
    test::kCaseName);

// At five hours behind UTC, 05:59:59 local is 10:59:59 UTC. A check that read the hour as UTC
// would take it as past six and reset too early, which the first expectation rules out.
TEST_F(TaskManagerTest, DailyResetFollowsTheDeviceTimeZone) {
    clock_->SetUtcOffset(-5 * 3600);
    const std::int64_t fiveAm = clock_->FromLocal({2026, 3, 10, 5, 0, 0});
    SaveTasks(R"([{"id":"3","state":2,"count":3,"receiveCount":1}])", fiveAm);
    clock_->SetNowLocal({2026, 3, 11, 5, 59, 59});
    Start();
    EXPECT_EQ(StateOf("3"), TaskState::Received);
    clock_->SetNowLocal({2026, 3, 11, 6, 0, 0});
    // The clock moved while the game was running, so the check is called directly instead of by a
    // restart.
    tasks().CheckDailyTaskRefresh();
    EXPECT_EQ(StateOf("3"), TaskState::UnComplete);
}

// The observed fault: one daily task claimed three times within three seconds
// by setting the clock back a second before each start.
TEST_F(TaskManagerTest, SettingTheClockBackNeverReopensAClaimedDailyTask) {
    // Opened before the first start so that it catches what the later starts log.
    eng::LogCapture log;
    Start();
    const int coinsBefore = Balance(CurrencyType::Coin);
    // The first round claims at noon and then restarts at one second before noon. The stored time
    // is now later than the clock, so it is pulled back with no reset and the task stays Received.
    // The next two rounds, one second earlier each, find it claimed and pay nothing, so three
    // attempts yield a single 100 coins.
    for (int claim = 0; claim < 3; ++claim) {
        tasks().RecordTask(TaskCondition::WatchAdCount, 3);
        TaskClaims::ClaimActivity("3");
        clock_->SetNow(test::kNoon - claim - 1);
        Restart();
    }
    EXPECT_EQ(Balance(CurrencyType::Coin) - coinsBefore, 100);
    EXPECT_EQ(StateOf("3"), TaskState::Received);
    EXPECT_TRUE(log.Contains("每日任务刷新时间晚于当前时间")) << "the clamp is logged";
    // Noon of the following date is past 06:00, so the pulled-back time does not block the next
    // regular reset.
    clock_->SetNow(test::kNoon + kDay);
    tasks().CheckDailyTaskRefresh();
    EXPECT_EQ(StateOf("3"), TaskState::UnComplete) << "the next game day still resets";
}

// A reset reopens claimed tasks only; one still in progress carries its count into the new day.
// The save is from 07:00 of the current date, so the start at noon resets nothing and the later
// check does.
TEST_F(TaskManagerTest, DailyResetKeepsProgressInFlightAndReopensClaimedTasks) {
    SaveTasks(R"([{"id":"10","state":0,"count":3},{"id":"3","state":2,"count":3,"receiveCount":1}])", kSevenAm);
    Start();
    clock_->SetNow(kSevenAm + kDay);
    tasks().CheckDailyTaskRefresh();
    EXPECT_EQ(StateOf("10"), TaskState::UnComplete);
    EXPECT_EQ(CountOf("10"), 3);
    EXPECT_EQ(CountOf("3"), 0);
    tasks().RecordTask(TaskCondition::WatchAdCount, 3);
    EXPECT_EQ(StateOf("3"), TaskState::Complete) << "back on its open list";
    // The kept 3 plus 97 is exactly the goal of 100; had the reset cleared the count, this report
    // would fall short.
    tasks().RecordTask(TaskCondition::AddHp, 97);
    EXPECT_EQ(StateOf("10"), TaskState::Complete) << "counted once per report, not twice";
}

// The claim puts the task straight back to UnComplete, but further reports pass it by until a
// restart puts it on the open list again. The two claims of 10 coins make the final 20.
TEST_F(TaskManagerTest, RepeatableTaskReopensAfterItsClaimAndCompletesAgainAfterTheNextStart) {
    Start();
    wg::TaskConditionParam gained;
    gained.skillId = "5";
    tasks().RecordTask(TaskCondition::AddSkill, gained);
    ASSERT_TRUE(TaskClaims::ClaimAchievement("7"));
    EXPECT_EQ(StateOf("7"), TaskState::UnComplete);
    EXPECT_EQ(tasks().GetTaskData("7")->receiveCount, 1);
    tasks().RecordTask(TaskCondition::AddSkill, gained);
    EXPECT_EQ(StateOf("7"), TaskState::UnComplete) << "not open again until the next start";
    Restart();
    tasks().RecordTask(TaskCondition::AddSkill, gained);
    EXPECT_EQ(StateOf("7"), TaskState::Complete);
    EXPECT_TRUE(TaskClaims::ClaimAchievement("7"));
    EXPECT_EQ(Balance(CurrencyType::Coin), 20);
}

// A case is built without a running game, so it holds callables instead of results: `complete` is
// handed the manager of the started game and `claim` calls the claim function only when the test
// asks.
struct ClaimCase {
    const char* name;
    std::function<void(wg::TaskManager&)> complete;
    std::function<bool()> claim;
    std::string taskId;
    CurrencyType currency;
    int paid;
    friend void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }
};

class ClaimOnceTest : public TaskManagerTest, public testing::WithParamInterface<ClaimCase> {};

// Claims four times: before completion, after it, again at once, and after a restart. Only the
// second pays. The refusal after the restart depends on the Received state having been saved.
TEST_P(ClaimOnceTest, ClaimPaysOnceAcrossARestart) {
    const auto& c = GetParam();
    Start();
    EXPECT_FALSE(c.claim()) << "nothing to claim before completion";
    c.complete(tasks());
    ASSERT_EQ(StateOf(c.taskId), TaskState::Complete);
    EXPECT_TRUE(c.claim());
    EXPECT_FALSE(c.claim());
    EXPECT_EQ(StateOf(c.taskId), TaskState::Received);
    Restart();
    EXPECT_FALSE(c.claim());
    // Compares with the full balance, so the account must start with none of the currency.
    EXPECT_EQ(Balance(c.currency), c.paid);
    EXPECT_EQ(panels_.MessageTexts().size(), 1u) << "one gain message";
}

// Each `complete` reaches its goal with a single report. Daily and share tasks go through the same
// claim function; achievements and cumulative tasks have their own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimOnceTest,
    testing::Values(ClaimCase{"Achievement", [](auto& t) { t.RecordTask(TaskCondition::HeroLv, HeroLevel(10)); },
                              [] { return TaskClaims::ClaimAchievement("1"); }, "1", CurrencyType::Coin, 300},
                    ClaimCase{"Activity", [](auto& t) { t.RecordTask(TaskCondition::InviteCount, 1); },
                              [] { return TaskClaims::ClaimActivity("5"); }, "5", CurrencyType::Coin, 500},
                    ClaimCase{"Daily", [](auto& t) { t.RecordTask(TaskCondition::WatchAdCount, 3); },
                              [] { return TaskClaims::ClaimActivity("3"); }, "3", CurrencyType::Coin, 100},
                    ClaimCase{"Cumulative", [](auto& t) { t.RecordTask(TaskCondition::AnySuperSkillCount, 1); },
                              [] { return TaskClaims::ClaimCumulative("40"); }, "40", CurrencyType::Coin, 70}),
    test::kCaseName);

// A screen refreshed by the payment's currency notice may tap claim again at
// once; the task must already read as claimed by then.
TEST_P(ClaimOnceTest, AClaimMadeWhileThePaymentIsAnnouncedPaysNothing) {
    const auto& c = GetParam();
    Start();
    c.complete(tasks());
    // Read after completion, so the difference below holds only what the claim paid.
    const int before = Balance(c.currency);
    int reentered = 0;
    const eng::Subscription link = wg::LobbyEvent::OnCurrencyUpdate().Subscribe([&](wg::CurrencyType) {
        // The handler runs inside the outer claim. Only the first notice tries a second claim, so
        // the nested call cannot keep triggering itself if it were to pay.
        if (reentered++ == 0) {
            EXPECT_FALSE(c.claim()) << "already claimed while paying";
        }
    });
    EXPECT_TRUE(c.claim());
    wg::LobbyEvent::OnCurrencyUpdate().RemoveListener(this);
    EXPECT_EQ(Balance(c.currency) - before, c.paid);
    EXPECT_EQ(StateOf(c.taskId), TaskState::Received);
}

// `watched` lists the ad descriptions expected to be announced, so it stays empty for the plain
// claim.
struct DoubleRewardCase {
    const char* name;
    bool byAd;
    std::vector<std::string> watched;
};

class DoubleRewardClaimTest : public TaskManagerTest, public testing::WithParamInterface<DoubleRewardCase> {};

// For this task the claim returns false, pays nothing and leaves the state at Complete; it only
// opens the panel with an offer. The task becomes Received when the panel's button callback runs.
TEST_P(DoubleRewardClaimTest, DoubleRewardTaskIsClaimedThroughTheRewardPanel) {
    Start();
    tasks().RecordTask(TaskCondition::ShareCount, 1);
    EXPECT_FALSE(TaskClaims::ClaimActivity("11"));
    EXPECT_EQ(Balance(CurrencyType::RandomCoupon), 0) << "the panel pays";
    EXPECT_EQ(StateOf("11"), TaskState::Complete);
    const auto* offer = panels_.LastData<wg::UIReward_UIData>("DoubleReward_Panel");
    ASSERT_NE(offer, nullptr);
    // The offer carries the plain reward of 2 coupons together with a ratio of 2, so the amount is
    // not yet doubled when the panel receives it.
    EXPECT_EQ(offer->currencyCount.type, CurrencyType::RandomCoupon);
    EXPECT_EQ(offer->currencyCount.count, 2);
    EXPECT_EQ(offer->ratio, 2);
    EXPECT_TRUE(offer->needChangeIcon);
    EXPECT_TRUE(offer->autoClose);
    std::vector<std::string> watched;
    // Subscribed before the button callback, since the ad announcement is expected during that
    // call.
    eng::Subscription listening =
        wg::WatchAdChannel::OnWatchAd().Subscribe([&](const std::string& desc) { watched.push_back(desc); });
    offer->onBtnClick(GetParam().byAd);
    listening.End();
    // No frame runs between the button and this check, so the callback must finish the claim
    // before it returns.
    EXPECT_EQ(StateOf("11"), TaskState::Received);
    EXPECT_EQ(watched, GetParam().watched);
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleRewardClaimTest,
                         testing::Values(DoubleRewardCase{"Plain", false, {}},
                                         DoubleRewardCase{"ByAd", true, {"活动页面双倍奖励"}}),
                         test::kCaseName);

// A hero given by an achievement is left at NeedUnlock, so the player still has to unlock it,
// while a skill reward is usable at once.
TEST_F(TaskManagerTest, AchievementHeroRewardFindsTheHeroAndSkillRewardUnlocksTheSkill) {
    Start();
    wg::TaskConditionParam battle;
    battle.heroId = "1";
    battle.time = 900;
    tasks().RecordTask(TaskCondition::LifeTime, battle);
    wg::TaskConditionParam boss;
    boss.bossId = "8";
    tasks().RecordTask(TaskCondition::KillBoss, boss);
    EXPECT_TRUE(TaskClaims::ClaimAchievement("2"));
    EXPECT_TRUE(TaskClaims::ClaimAchievement("8"));
    EXPECT_EQ(wg::HeroManager::Instance()->GetHeroData("3").state, wg::HeroState::NeedUnlock);
    EXPECT_TRUE(wg::SkillDataManager::Instance()->SkillIsUnlock("6"));
    // The panels appear in the order of the claims: the hero first, then the skill.
    EXPECT_EQ(panels_.Paths(), (std::vector<std::string>{"HeroReward_Panel", "NewSkill_Panel"}));
}

// Gives the same hero 3 as achievement 2 does, but through a cumulative task, which goes directly
// to Unlock and skips NeedUnlock.
TEST_F(TaskManagerTest, CumulativeHeroRewardUnlocksTheHeroOutright) {
    Start();
    tasks().RecordTask(TaskCondition::EnemyCount, 10);
    EXPECT_TRUE(TaskClaims::ClaimCumulative("9"));
    EXPECT_EQ(wg::HeroManager::Instance()->GetHeroData("3").state, wg::HeroState::Unlock);
}

struct CumulativeCase {
    const char* name;
    int receiveCount;
    bool skillUnlocked;
    int fragments;
};

class CumulativeRewardTest : public TaskManagerTest, public testing::WithParamInterface<CumulativeCase> {};

// The special reward replaces the normal one instead of adding to it. With no claim so far, skill
// 7 is unlocked and no fragments are paid; with one earlier claim, 5 fragments are paid and the
// skill stays locked.
TEST_P(CumulativeRewardTest, FirstClaimPaysTheSpecialRewardAndLaterClaimsTheNormalOne) {
    const auto& c = GetParam();
    // State 1 loads as Complete, so the claim can follow the start with no report.
    SaveTasks(R"([{"id":"4","state":1,"count":1000,"receiveCount":)" + std::to_string(c.receiveCount) + "}]",
              test::kNoon);
    Start();
    EXPECT_TRUE(TaskClaims::ClaimCumulative("4"));
    EXPECT_EQ(wg::SkillDataManager::Instance()->SkillIsUnlock("7"), c.skillUnlocked);
    EXPECT_EQ(Balance(CurrencyType::Fragment), c.fragments);
}

INSTANTIATE_TEST_SUITE_P(Cases, CumulativeRewardTest,
                         testing::Values(CumulativeCase{"FirstClaim", 0, true, 0},
                                         CumulativeCase{"LaterClaim", 1, false, 5}),
                         test::kCaseName);

// A saved record list with damage, and the state, count and receive count that one of its tasks
// should load with.
struct HostileTaskCase {
    const char* name;
    std::string records;
    std::string taskId;
    TaskState state;
    int count;
    int receiveCount;
};

class HostileTaskSaveTest : public TaskManagerTest, public testing::WithParamInterface<HostileTaskCase> {};

// Damage must stay within its record: the load still succeeds, and task 5, which none of the saves
// contains, gets a fresh record.
TEST_P(HostileTaskSaveTest, DamagedRecordsLoadInTheirSoundReading) {
    const auto& c = GetParam();
    SaveTasks(c.records, test::kNoon);
    Start();
    const auto* data = tasks().GetTaskData(c.taskId);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->state, c.state);
    EXPECT_EQ(data->count, c.count);
    EXPECT_EQ(data->receiveCount, c.receiveCount);
    EXPECT_EQ(StateOf("5"), TaskState::UnComplete) << "other tasks start fresh";
}

// No configured task has this id, so its record has no config to go with.
const std::string kLongTaskId(100000, '4');

// Negative numbers load as 0 and values of the wrong type keep the defaults. An unknown state is
// settled by the receive count: with a claim on record it becomes Received, so the reward is not
// paid again, and without one it becomes UnComplete and keeps its progress of 3. Of two records
// with one id the first counts, so the Complete state of the second is ignored. A record without a
// config keeps its values.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileTaskSaveTest,
    testing::Values(
        HostileTaskCase{"OlderBuildWithoutNewKeys", R"([{"id":"9","count":4}])", "9", TaskState::UnComplete, 4, 0},
        HostileTaskCase{"NegativeCounts", R"([{"id":"9","count":-40,"receiveCount":-2}])", "9", TaskState::UnComplete,
                        0, 0},
        HostileTaskCase{"UnknownStateAfterAClaimReadsAsClaimed", R"([{"id":"1","state":7,"receiveCount":1}])", "1",
                        TaskState::Received, 0, 1},
        HostileTaskCase{"UnknownStateBeforeAnyClaimReadsAsInProgress", R"([{"id":"9","state":-1,"count":3}])", "9",
                        TaskState::UnComplete, 3, 0},
        HostileTaskCase{"DuplicateIdFirstWins", R"([{"id":"9","count":2},{"id":"9","state":1,"count":10}])", "9",
                        TaskState::UnComplete, 2, 0},
        HostileTaskCase{"WrongTypesKeepDefaults", R"([{"id":"9","state":"done","count":"lots"}])", "9",
                        TaskState::UnComplete, 0, 0},
        HostileTaskCase{"OrphanRecordIsKeptUntouched", R"([{"id":")" + kLongTaskId + R"(","state":1,"count":9}])",
                        kLongTaskId, TaskState::Complete, 9, 0}),
    test::kCaseName);

// The unknown state loads as UnComplete and the count of -3 as 0, so ten enemies reach the goal of
// 10. Had -3 been kept, the sum would be only 7.
TEST_F(TaskManagerTest, RepairedTaskProgressStillCompletes) {
    SaveTasks(R"([{"id":"9","state":5,"count":-3}])", test::kNoon);
    Start();
    tasks().RecordTask(TaskCondition::EnemyCount, 10);
    EXPECT_EQ(StateOf("9"), TaskState::Complete);
}

}  // namespace
