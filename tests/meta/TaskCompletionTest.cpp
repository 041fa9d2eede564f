/*
 * Tests two decisions about a task as tables of cases: whether a report meets the goal of the
 * task's condition, and whether the special reward for the first claim is still to be shown. In
 * the first table a case carries its task config as JSON text, which is parsed just before the
 * check, so the keys in the text have to match the ones the config reads. The second table sets
 * the config and the record field by field. No game is started and the cases share no state, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

#include "engine/json/Json.h"
#include "meta/TaskCompletion.h"
#include "meta/TaskData.h"

namespace {

using ::test::PrintTo;
using wg::TaskConditionParam;
using wg::TaskConfig;

// The parse result is dereferenced unchecked, so a case must hold valid JSON text.
TaskConfig Config(const std::string& json) {
    TaskConfig config;
    eng::json::ReadContext context("test");
    eng::json::FromJson(*eng::json::Parse(json), config, context);
    return config;
}

// A report reaches the check in two parts: `count` is the progress number and `param` holds the
// values of one event. The currency, counted and unknown-condition cases use `count` and leave
// `param` at its defaults; the others pass 0 and fill `param`.
struct CompletionCase {
    const char* name;
    std::string config;
    int count;
    TaskConditionParam param;
    bool complete;
};

class TaskCompletionTest : public testing::TestWithParam<CompletionCase> {};

TEST_P(TaskCompletionTest, ReportMeetsTheGoalOfItsCondition) {
    const auto& c = GetParam();
    EXPECT_EQ(wg::CheckTaskComplete(Config(c.config), c.count, c.param), c.complete);
}

// Like the builders below, this sets only the fields its kind of report carries and leaves the
// others at their defaults.
TaskConditionParam Lv(int lv) {
    TaskConditionParam p;
    p.lv = lv;
    return p;
}
TaskConditionParam Life(const char* heroId, int time) {
    TaskConditionParam p;
    p.heroId = heroId;
    p.time = time;
    return p;
}
// The level can be left out for condition 4, whose cases name only the skill gained.
TaskConditionParam Skill(const char* skillId, int lv = 0) {
    TaskConditionParam p;
    p.skillId = skillId;
    p.lv = lv;
    return p;
}
TaskConditionParam Count(int count) {
    TaskConditionParam p;
    p.count = count;
    return p;
}
TaskConditionParam Boss(const char* bossId) {
    TaskConditionParam p;
    p.bossId = bossId;
    return p;
}

// Goals are inclusive: 599 of 600 seconds fails and 600 passes. An id of "0" in the config accepts
// any hero or skill, while a named hero "2" rejects hero "1" even at 900 seconds.
// CurrencyBelowAmount also sets a plain count of 1, so its false result at 49 shows that the
// currency amount of 50 is the goal. UnknownConditionNever has 5 against a goal of 0, so a bare
// comparison of counts would wrongly pass it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskCompletionTest,
    testing::Values(
        CompletionCase{"HeroLvBelow", R"({"condition":1,"lv":10})", 0, Lv(9), false},
        CompletionCase{"HeroLvReached", R"({"condition":1,"lv":10})", 0, Lv(10), true},
        CompletionCase{"LifeTimeAnyHeroOneSecondShort", R"({"condition":2,"heroId":"0","time":600})", 0, Life("2", 599),
                       false},
        CompletionCase{"LifeTimeAnyHeroReached", R"({"condition":2,"heroId":"0","time":600})", 0, Life("2", 600), true},
        CompletionCase{"LifeTimeOtherHero", R"({"condition":2,"heroId":"2","time":600})", 0, Life("1", 900), false},
        CompletionCase{"LifeTimeThatHero", R"({"condition":2,"heroId":"2","time":600})", 0, Life("2", 900), true},
        CompletionCase{"AddSkillAnySkill", R"({"condition":4,"skillId":"0"})", 0, Skill("5"), true},
        CompletionCase{"AddSkillOtherSkill", R"({"condition":4,"skillId":"3"})", 0, Skill("5"), false},
        CompletionCase{"AddSkillThatSkill", R"({"condition":4,"skillId":"3"})", 0, Skill("3"), true},
        CompletionCase{"SkillLvAnySkillBelow", R"({"condition":5,"skillId":"0","lv":8})", 0, Skill("1", 7), false},
        CompletionCase{"SkillLvAnySkillReached", R"({"condition":5,"skillId":"0","lv":8})", 0, Skill("1", 8), true},
        CompletionCase{"SkillLvOtherSkill", R"({"condition":5,"skillId":"2","lv":8})", 0, Skill("1", 8), false},
        CompletionCase{"NormalSkillsAtEnd", R"({"condition":6,"count":4})", 0, Count(4), true},
        CompletionCase{"SuperSkillsAtEndShort", R"({"condition":7,"count":2})", 0, Count(1), false},
        CompletionCase{
            "CurrencyBelowAmount", R"({"condition":9,"count":1,"currencyCount":{"type":2,"count":50}})", 49, {}, false},
        CompletionCase{
            "CurrencyAmountReached", R"({"condition":9,"currencyCount":{"type":2,"count":50}})", 50, {}, true},
        CompletionCase{"KillThatBoss", R"({"condition":11,"bossId":"8"})", 0, Boss("8"), true},
        CompletionCase{"KillOtherBoss", R"({"condition":11,"bossId":"8"})", 0, Boss("7"), false},
        CompletionCase{"CountedBelow", R"({"condition":10,"count":100})", 99, {}, false},
        CompletionCase{"CountedReached", R"({"condition":14,"count":3})", 3, {}, true},
        CompletionCase{"UnknownConditionNever", R"({"condition":99,"count":0})", 5, {}, false}),
    test::kCaseName);

struct SpecialRewardCase {
    const char* name;
    bool hasSpecial;
    wg::TaskState state;
    int receiveCount;
    bool special;
};

class FirstSpecialRewardTest : public testing::TestWithParam<SpecialRewardCase> {};

// A claim raises the receive count, so the same count means different things by state: 1 while
// Received is the first claim just made, but 1 while Complete is a later round whose special
// reward has already gone.
TEST_P(FirstSpecialRewardTest, SpecialRewardIsDueUntilTheFirstClaimIsDone) {
    const auto& c = GetParam();
    TaskConfig config;
    config.hasFirstSpecialReward = c.hasSpecial;
    wg::TaskData data;
    data.state = c.state;
    data.receiveCount = c.receiveCount;
    EXPECT_EQ(data.NeedShowFirstSpecialReward(config), c.special);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstSpecialRewardTest,
                         testing::Values(SpecialRewardCase{"NoSpecialReward", false, wg::TaskState::Complete, 0, false},
                                         SpecialRewardCase{"InProgress", true, wg::TaskState::UnComplete, 3, true},
                                         SpecialRewardCase{"FirstCompletion", true, wg::TaskState::Complete, 0, true},
                                         SpecialRewardCase{"LaterCompletion", true, wg::TaskState::Complete, 1, false},
                                         SpecialRewardCase{"JustClaimedFirst", true, wg::TaskState::Received, 1, true},
                                         SpecialRewardCase{"ClaimedLater", true, wg::TaskState::Received, 2, false}),
                         test::kCaseName);

}  // namespace
