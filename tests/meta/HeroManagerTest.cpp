/*
 * Exercises hero records through their whole life: creation from config, state changes, share
 * timers, wake-up attribute rolls, the probability-up offer, and loading of damaged saves. The
 * fixture registers the config in its constructor; a test may then add config or write a save, and
 * only after that calls Start(), which builds the records from both. Restart() is used to prove
 * that a change reached the save rather than just memory. Time and randomness come from a test
 * clock and injected values, so timers and draws have exact expected results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "meta/HeroManager.h"
#include "meta/LobbyEvent.h"
#include "meta/MetaGameTest.h"

namespace {

using ::test::PrintTo;
using wg::HeroManager;
using wg::HeroState;

// Heroes: "1" playable from the start; "2" found, bought for 30 fragments; "3" and
// "4" hidden, unlocked by sharing or after 3600 / 7200 s; "5" found Share hero.
// Wake-up pool: normal a1, a2, a3 and super s1, weight 10 each.
class HeroManagerTest : public test::MetaGameTest {
protected:
    // Runs before each test body, so a test can still add config of its own ahead of Start(). The
    // levels 5, 20 and 0 in a1 and s1 are out of order on purpose of the sorting check on wake-up
    // additions.
    HeroManagerTest() {
        AddConfig("HeroConfig", R"({"id":"1","initHeroState":2,"unlockType":0})");
        AddConfig("HeroConfig", R"({"id":"2","initHeroState":1,"unlockType":1,"currencyCount":{"type":2,"count":30}})");
        AddConfig("HeroConfig", R"({"id":"3","initHeroState":0,"unlockType":2,"shareNeedTime":3600})");
        AddConfig("HeroConfig", R"({"id":"4","initHeroState":0,"unlockType":2,"shareNeedTime":7200})");
        AddConfig("HeroConfig", R"({"id":"5","initHeroState":1,"unlockType":2,"shareNeedTime":600})");
        AddConfig("AttributeAdditionCountConfig",
                  R"({"id":"a1","additionCountList":[{"lv":5,"type":2,"count":0.05}]})");
        AddConfig("AttributeAdditionCountConfig",
                  R"({"id":"a2","additionCountList":[{"lv":0,"type":16,"count":0.1}]})");
        AddConfig("AttributeAdditionCountConfig",
                  R"({"id":"a3","additionCountList":[{"lv":0,"type":18,"count":0.05}]})");
        AddConfig(
            "AttributeAdditionCountConfig",
            R"({"id":"s1","isSuper":true,"additionCountList":[{"lv":20,"type":7,"count":1},{"lv":0,"type":2,"count":0.15}]})");
        AddConfig("HeroRandomWakeUpAttributeCommonConfig", test::kWakeUpCommonConfig);
    }
    // Looks the singleton up on each call, so no test carries a manager pointer across Restart().
    HeroManager& heroes() { return *HeroManager::Instance(); }
    // Not a pure read: GetHeroData adds a record for an id it does not know, so asking for the
    // state of such a hero also makes the hero list longer.
    HeroState StateOf(const std::string& id) { return heroes().GetHeroData(id).state; }
    // A save holding hero "3" in `state` with the given wake-up attributes.
    void SaveHeroThree(HeroState state, const std::string& attributes = "[]", std::int64_t findTime = 100) {
        // `attributes` is spliced in as raw JSON and must be a complete array. The default find
        // time of 100 differs from the test clock's start, which lets a test tell a kept time from
        // a newly stamped one. Call it before Start(), when the save is read.
        WriteSave("HeroData", R"({"dataList":[{"id":"3","state":)" + std::to_string(static_cast<int>(state)) +
                                  R"(,"findHeroTime":)" + std::to_string(findTime) + R"(,"wakeUpAttributeList":)" +
                                  attributes + "}]}");
    }
};

TEST_F(HeroManagerTest, NewAccountGivesEveryHeroItsInitialStateAndHeroOneAsLastHero) {
    std::vector<std::string> announced;
    // Subscribed before Start() because the announcements are raised while the first records are
    // created; ended right after it so that the list holds nothing from later calls.
    eng::Subscription listening =
        wg::LobbyEvent::OnHeroStateChange().Subscribe([&](const std::string& id) { announced.push_back(id); });
    Start();
    listening.End();
    EXPECT_EQ(StateOf("1"), HeroState::Unlock);
    EXPECT_EQ(StateOf("2"), HeroState::NeedUnlock);
    EXPECT_EQ(StateOf("3"), HeroState::UnFind);
    EXPECT_EQ(StateOf("5"), HeroState::NeedUnlock);
    EXPECT_EQ(heroes().GetHeroData("5").findHeroTime, 0) << "never found through the find operation";
    // One announcement per hero, in config order, including hidden heroes.
    EXPECT_EQ(announced, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(heroes().LastHeroId(), "1");
    Restart();
    // Still five: heroes loaded from the save must not get a second record from config.
    EXPECT_EQ(heroes().HeroDataList().size(), 5u) << "the new records were saved";
}

enum class Op { Find, Unlock, WakeUp, SetUnFind };

// One attempted edge: hero "3" is saved in `from`, `op` is applied once, and `expected` is the
// state both in memory and after a restart. An `expected` equal to `from` means the operation is
// refused.
struct TransitionCase {
    const char* name;
    HeroState from;
    Op op;
    HeroState expected;
};

// Takes its parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class HeroTransitionTest : public HeroManagerTest, public testing::WithParamInterface<TransitionCase> {};

TEST_P(HeroTransitionTest, StatesOnlyMoveForwardAlongTheirEdges) {
    const auto& c = GetParam();
    SaveHeroThree(c.from);
    Start();
    switch (c.op) {
        case Op::Find: heroes().FindHero("3"); break;
        case Op::Unlock: heroes().UnlockHero("3"); break;
        case Op::WakeUp: heroes().WakeUpHero("3"); break;
        // Goes through the general setter instead of a named operation, to show that the ban on
        // moving backwards holds there too.
        case Op::SetUnFind: heroes().AddOrSetHeroData("3", HeroState::UnFind); break;
    }
    EXPECT_EQ(StateOf("3"), c.expected);
    // Only finding a hidden hero stamps the clock. Finding it again, or unlocking it straight from
    // hidden, leaves the saved 100 in place; a fresh stamp on a repeated find would restart the
    // share wait.
    const bool found = c.from == HeroState::UnFind && c.op == Op::Find;
    EXPECT_EQ(heroes().GetHeroData("3").findHeroTime, found ? test::kNoon : 100);
    Restart();
    EXPECT_EQ(StateOf("3"), c.expected) << "saved";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroTransitionTest,
    testing::Values(TransitionCase{"FindUnFound", HeroState::UnFind, Op::Find, HeroState::NeedUnlock},
                    TransitionCase{"FindFoundKeepsItsTime", HeroState::NeedUnlock, Op::Find, HeroState::NeedUnlock},
                    TransitionCase{"FindUnlocked", HeroState::Unlock, Op::Find, HeroState::Unlock},
                    TransitionCase{"FindWokenUp", HeroState::WakeUp, Op::Find, HeroState::WakeUp},
                    TransitionCase{"UnlockUnFoundDirectly", HeroState::UnFind, Op::Unlock, HeroState::Unlock},
                    TransitionCase{"UnlockFound", HeroState::NeedUnlock, Op::Unlock, HeroState::Unlock},
                    TransitionCase{"UnlockWokenUp", HeroState::WakeUp, Op::Unlock, HeroState::WakeUp},
                    TransitionCase{"WakeUpUnFound", HeroState::UnFind, Op::WakeUp, HeroState::UnFind},
                    TransitionCase{"WakeUpFound", HeroState::NeedUnlock, Op::WakeUp, HeroState::NeedUnlock},
                    TransitionCase{"WakeUpUnlocked", HeroState::Unlock, Op::WakeUp, HeroState::WakeUp},
                    TransitionCase{"SetBackToUnFindRefused", HeroState::Unlock, Op::SetUnFind, HeroState::Unlock}),
    test::kCaseName);

TEST_F(HeroManagerTest, UnknownInitialStateOfAHeroStartsItHidden) {
    AddConfig("HeroConfig", R"({"id":"6","initHeroState":12})");
    eng::LogCapture log;
    Start();
    // Valid states run from 0 (UnFind) to 3 (WakeUp). A config value of 12 falls back to UnFind
    // instead of being clamped to the nearest state, unlike a too large state in a save, which
    // reads as WakeUp.
    EXPECT_EQ(StateOf("6"), HeroState::UnFind);
    EXPECT_TRUE(log.Contains("英雄初始状态无效 12, heroId: 6"));
}

TEST_F(HeroManagerTest, UnknownHeroIdGetsASavedUnFindRecord) {
    Start();
    // This read is what creates the record; no other call mentions "77".
    EXPECT_EQ(StateOf("77"), HeroState::UnFind);
    Restart();
    // Five configured heroes plus "77", which is appended at the end.
    ASSERT_EQ(heroes().HeroDataList().size(), 6u);
    EXPECT_EQ(heroes().HeroDataList().back().id, "77");
}

// Times are in seconds. `elapsed` counts from the moment hero "3" is found, and `leftTime` is 3600
// - elapsed held at 0, so 3599 leaves 1 and 90000 leaves 0.
struct ShareTimerCase {
    const char* name;
    std::int64_t elapsed;
    std::int64_t leftTime;
    HeroState afterCheck;
};

class ShareTimerTest : public HeroManagerTest, public testing::WithParamInterface<ShareTimerCase> {};

TEST_P(ShareTimerTest, ShareHeroUnlocksAtTheFirstCheckOnceItsTimeIsUp) {
    Start();
    heroes().FindHero("3");
    clock_->Advance(GetParam().elapsed);
    // Read before the check, since the left time follows the clock by itself while the state
    // changes only when CheckHeroTimeUnlock runs.
    EXPECT_EQ(heroes().GetHeroData("3").GetShareUnlockLeftTime(), GetParam().leftTime);
    heroes().CheckHeroTimeUnlock();
    EXPECT_EQ(StateOf("3"), GetParam().afterCheck);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShareTimerTest,
                         testing::Values(ShareTimerCase{"JustFound", 0, 3600, HeroState::NeedUnlock},
                                         ShareTimerCase{"OneSecondLeft", 3599, 1, HeroState::NeedUnlock},
                                         ShareTimerCase{"TimeUp", 3600, 0, HeroState::Unlock},
                                         ShareTimerCase{"LongAfter", 90000, 0, HeroState::Unlock}),
                         test::kCaseName);

TEST_F(HeroManagerTest, OneCheckUnlocksEveryWaitingHeroWhoseTimeIsUp) {
    Start();
    heroes().FindHero("3");
    heroes().FindHero("4");
    // Covers the longer wait of hero "4", so both heroes are due in the same check. Removing one
    // from the waiting list during the pass must not make the check skip the other.
    clock_->Advance(7200);
    heroes().CheckHeroTimeUnlock();
    EXPECT_EQ(StateOf("3"), HeroState::Unlock);
    EXPECT_EQ(StateOf("4"), HeroState::Unlock);
    EXPECT_TRUE(heroes().NeedUnlockAndShareHeroData().empty());
}

TEST_F(HeroManagerTest, WaitingListIsRebuiltAtStartFromFoundShareHeroes) {
    Start();
    heroes().FindHero("3");
    Restart();
    // Hero "5" starts found on a new account and is not queued then. After the restart its record
    // comes from the save, in state NeedUnlock with a share unlock, and so it joins the list
    // behind "3".
    EXPECT_EQ(heroes().NeedUnlockAndShareHeroData(), (std::vector<std::string>{"3", "5"}))
        << "a hero saved as found waits again; hero 5 was only saved by the restart";
    clock_->Advance(3600);
    heroes().CheckHeroTimeUnlock();
    EXPECT_EQ(StateOf("3"), HeroState::Unlock);
}

TEST_F(HeroManagerTest, ShareHeroStartingFoundInANewAccountDoesNotWait) {
    Start();
    EXPECT_TRUE(heroes().NeedUnlockAndShareHeroData().empty());
    heroes().CheckHeroTimeUnlock();
    // Stays locked because the check covers the waiting list, which is empty here, and not every
    // found share hero.
    EXPECT_EQ(StateOf("5"), HeroState::NeedUnlock);
}

// One roll for hero "3". `held` is the saved attribute list and `expected` the whole list
// afterwards, so a case also shows that the other slots keep their attributes.
struct RollCase {
    const char* name;
    std::vector<std::string> held;
    // A slot within the held list is replaced, and its old attribute is left out of the draw:
    // rerolling a1 alone at slot 0 with r = 0 yields a2, not a1. A slot past the end appends, so
    // slot 4 with two held fills index 2 and leaves no gap.
    int slot;
    // Multiplies the weight of super attributes only. Ratio 3 turns s1 from 10 into 30 while the
    // normal ones stay at 10.
    float ratio;
    // The injected random value, scaled by the total weight. With a3 and s1 left at ratio 1 the
    // total is 20: 0.5 lands on 10, which still belongs to a3, and 0.51 lands on 10.2, which is
    // s1. At ratio 3 the total is 40, so the border moves to 0.25.
    float r;
    std::vector<std::string> expected;
};

std::string JsonList(const std::vector<std::string>& ids) {
    std::string text = "[";
    // The size exceeds 1 once an id has been written, which puts a comma before all but the first:
    // a1 and a2 give ["a1","a2"], no ids give []. Ids are not escaped, so they must not contain
    // quotes or backslashes.
    for (const auto& id : ids) text += (text.size() > 1 ? ",\"" : "\"") + id + "\"";
    return text + "]";
}

class WakeUpRollTest : public HeroManagerTest, public testing::WithParamInterface<RollCase> {};

TEST_P(WakeUpRollTest, RollDrawsAnAttributeTheHeroDoesNotHold) {
    const auto& c = GetParam();
    SaveHeroThree(HeroState::WakeUp, JsonList(c.held));
    Start();
    int announced = 0;
    eng::Subscription listening =
        wg::LobbyEvent::OnHeroRandomWakeUpAttribute().Subscribe([&](const std::string&) { ++announced; });
    // Set after Start() and directly before the roll, so start-up cannot draw the value first.
    eng::Random::Shared().InjectValues({c.r});
    heroes().RandomWakeUpAttribute("3", c.slot, c.ratio);
    listening.End();
    EXPECT_EQ(heroes().GetHeroData("3").wakeUpAttributeList, c.expected);
    EXPECT_EQ(announced, 1);
}

// With a1 and a2 held the pool is a3 (10) then s1 (10 x ratio).
INSTANTIATE_TEST_SUITE_P(
    Cases, WakeUpRollTest,
    testing::Values(RollCase{"AppraisePastFilledSlotsAppends", {"a1", "a2"}, 4, 1.0f, 0.0f, {"a1", "a2", "a3"}},
                    RollCase{"RerollReplacesItsSlot", {"a1", "a2"}, 0, 1.0f, 0.0f, {"a3", "a2"}},
                    RollCase{"RerollNeverRedrawsTheRerolledAttribute", {"a1"}, 0, 1.0f, 0.0f, {"a2"}},
                    RollCase{"TieGoesToTheEarlierEntry", {"a1", "a2"}, 2, 1.0f, 0.5f, {"a1", "a2", "a3"}},
                    RollCase{"PastTheTieDrawsSuper", {"a1", "a2"}, 2, 1.0f, 0.51f, {"a1", "a2", "s1"}},
                    RollCase{"RatioWeighsSuperOnly", {"a1", "a2"}, 2, 3.0f, 0.25f, {"a1", "a2", "a3"}},
                    RollCase{"RatioWeighsSuperOnlyPastItsShare", {"a1", "a2"}, 2, 3.0f, 0.2501f, {"a1", "a2", "s1"}},
                    RollCase{"TopOfTheRangeDrawsTheLast", {"a1", "a2"}, 2, 3.0f, 1.0f, {"a1", "a2", "s1"}}),
    test::kCaseName);

TEST_F(HeroManagerTest, RollWithEveryCandidateHeldChangesNothing) {
    SaveHeroThree(HeroState::WakeUp, R"(["a1","a2","a3","s1"])");
    Start();
    int announced = 0;
    eng::Subscription listening =
        wg::LobbyEvent::OnHeroRandomWakeUpAttribute().Subscribe([&](const std::string&) { ++announced; });
    EXPECT_FALSE(heroes().CanRandomWakeUpAttribute("3", 1.0f));
    // Called although the query above said no: the roll itself must cope with an empty pool,
    // leaving slot 1 as it was and raising no event.
    heroes().RandomWakeUpAttribute("3", 1, 1.0f);
    listening.End();
    EXPECT_EQ(heroes().GetHeroData("3").wakeUpAttributeList, (std::vector<std::string>{"a1", "a2", "a3", "s1"}));
    EXPECT_EQ(announced, 0);
}

TEST_F(HeroManagerTest, SuperAttributeWithRatioZeroIsNeverDrawn) {
    SaveHeroThree(HeroState::WakeUp, R"(["a1","a2","a3"])");
    Start();
    // Only s1 is left to draw, and 10 x 0 gives it no weight, so there is nothing to roll. The
    // same save with ratio 1 can roll, which shows that the ratio alone decides.
    EXPECT_FALSE(heroes().CanRandomWakeUpAttribute("3", 0.0f));
    EXPECT_TRUE(heroes().CanRandomWakeUpAttribute("3", 1.0f));
}

TEST_F(HeroManagerTest, ProbabilityUpOfferShowsAtTheFirstThresholdThenAtEachLaterOne) {
    Start();
    std::vector<bool> shown;
    for (int roll = 1; roll <= 5; ++roll) {
        heroes().AddRandomCount();
        shown.push_back(heroes().NeedShowProbabilityUpBtn());
    }
    // The first offer appears on the fifth roll.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, true}));
    heroes().AddRandomCount();
    EXPECT_TRUE(heroes().NeedShowProbabilityUpBtn()) << "stays until the ad is watched";
    // Clears the count and hides the offer. From here the later threshold of ten rolls applies, so
    // the fifth roll of the next loop must stay false.
    heroes().ResetRandomCount();
    shown.clear();
    for (int roll = 1; roll <= 10; ++roll) {
        heroes().AddRandomCount();
        shown.push_back(heroes().NeedShowProbabilityUpBtn());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, false, false, false, false, false, true}));
    // Both the pending offer and the count behind it have to survive a restart; otherwise a player
    // would lose the offer by closing the game.
    Restart();
    EXPECT_TRUE(heroes().NeedShowProbabilityUpBtn());
    EXPECT_EQ(heroes().storeData().randomCount, 10);
}

TEST_F(HeroManagerTest, ProbabilityUpCountNeverGoesBelowZero) {
    Start();
    heroes().AddProbabilityUpCount(2);
    // Takes more than is there: 2 - 5 is held at 0, so the next grant is not eaten up by a debt.
    heroes().DecProbabilityUpCount(5);
    EXPECT_EQ(heroes().GetProbabilityUpCount(), 0);
}

TEST_F(HeroManagerTest, WakeUpAdditionsListEveryHeldAttributeByLevelAndSkipUnknownOnes) {
    SaveHeroThree(HeroState::WakeUp, R"(["a1","gone","s1"])");
    Start();
    std::vector<int> levels;
    for (const auto& addition : heroes().GetHeroData("3").GetWakeUpAdditionCountList()) levels.push_back(addition.lv);
    // Sorted by level across attributes: a1 gives 5 and s1 gives 20 then 0, read back as 0, 5, 20.
    // "gone" has no config entry and adds nothing, without ending the walk before s1.
    EXPECT_EQ(levels, (std::vector<int>{0, 5, 20}));
}

TEST_F(HeroManagerTest, SelectedHeroIsSavedAsLastHero) {
    Start();
    // Hero "2" is found but not unlocked here; selecting does not depend on its state.
    heroes().SelectHero("2");
    Restart();
    EXPECT_EQ(heroes().LastHeroId(), "2");
}

// `json` is the complete HeroData save, `heroId` the record to inspect, and the remaining fields
// are what that record must hold after loading.
struct HostileCase {
    const char* name;
    std::string json;
    std::string heroId;
    // Numbers outside 0 to 3 go to the nearest end, so 9 reads as WakeUp and -4 as UnFind. A value
    // of the wrong type, such as "high", keeps the default UnFind.
    HeroState state;
    // A time later than the clock becomes the current time, so the largest 64-bit value cannot
    // make the share wait last forever. A negative time becomes 0, the same as a missing one.
    std::int64_t findHeroTime;
    // Cleaned in saved order: repeats and empty ids go first, then the list is cut to six. Of a1,
    // a1, "", a2, x3 to x7, seven ids remain and x7 is dropped. The x ids have no config entry but
    // are kept.
    std::vector<std::string> attributes;
};

class HostileHeroSaveTest : public HeroManagerTest, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileHeroSaveTest, DamagedRecordsLoadInTheirSoundReading) {
    const auto& c = GetParam();
    WriteSave("HeroData", c.json);
    Start();
    const auto& hero = heroes().GetHeroData(c.heroId);
    EXPECT_EQ(hero.state, c.state);
    EXPECT_EQ(hero.findHeroTime, c.findHeroTime);
    EXPECT_EQ(hero.wakeUpAttributeList, c.attributes);
    // Hero "1" is absent from these saves, so it must still be created from config next to the
    // repaired record.
    EXPECT_EQ(StateOf("1"), HeroState::Unlock) << "other heroes keep their start";
    EXPECT_GE(heroes().GetProbabilityUpCount(), 0);
}

// Far too many digits for any integer type, so the id has to be handled as text throughout.
const std::string kLongId(100000, '9');

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileHeroSaveTest,
    testing::Values(
        HostileCase{
            "OlderBuildWithoutNewKeys", R"({"dataList":[{"id":"3","state":1}]})", "3", HeroState::NeedUnlock, 0, {}},
        HostileCase{
            "StateAboveTheRangeReadsAsWakeUp", R"({"dataList":[{"id":"3","state":9}]})", "3", HeroState::WakeUp, 0, {}},
        HostileCase{
            "NegativeStateReadsAsUnFind", R"({"dataList":[{"id":"3","state":-4}]})", "3", HeroState::UnFind, 0, {}},
        HostileCase{"FindTimeFromTheFutureRestartsNow",
                    R"({"dataList":[{"id":"3","state":1,"findHeroTime":9223372036854775807}]})",
                    "3",
                    HeroState::NeedUnlock,
                    test::kNoon,
                    {}},
        HostileCase{"NegativeFindTimeReadsAsLongAgo",
                    R"({"dataList":[{"id":"3","state":1,"findHeroTime":-9223372036854775807}]})",
                    "3",
                    HeroState::NeedUnlock,
                    0,
                    {}},
        HostileCase{"DuplicateIdFirstWins",
                    R"({"dataList":[{"id":"3","state":2},{"id":"3","state":3}]})",
                    "3",
                    HeroState::Unlock,
                    0,
                    {}},
        HostileCase{
            "RepeatedEmptyAndSurplusAttributesDropped",
            R"({"dataList":[{"id":"3","state":3,"wakeUpAttributeList":["a1","a1","","a2","x3","x4","x5","x6","x7"]}]})",
            "3",
            HeroState::WakeUp,
            0,
            {"a1", "a2", "x3", "x4", "x5", "x6"}},
        HostileCase{
            "WrongTypesKeepDefaults",
            R"({"dataList":[{"id":"3","state":"high","findHeroTime":"x"}],"randomCount":-5,"probabilityUpCount":-3})",
            "3",
            HeroState::UnFind,
            0,
            {}},
        HostileCase{"VeryLongIdIsJustAnotherHero",
                    R"({"dataList":[{"id":")" + kLongId + R"(","state":2}]})",
                    kLongId,
                    HeroState::Unlock,
                    0,
                    {}}),
    test::kCaseName);

TEST_F(HeroManagerTest, RepairedSaveIsWrittenBack) {
    WriteSave("HeroData", R"({"dataList":[{"id":"3","state":9},{"id":"3","state":1}],"randomCount":-5})");
    Start();
    // No hero call comes between Start() and this frame, so what is read next was written because
    // of the repair alone.
    Frames(1);
    const std::string saved = ReadSave("HeroData");
    // Matches raw text, so it relies on "state" being written directly after "id". The state 9
    // must be stored as the clamped 3.
    EXPECT_NE(saved.find(R"({"id":"3","state":3,)"), std::string::npos) << saved;
    EXPECT_EQ(saved.find(R"("state":1,"findHeroTime":0,"wakeUpAttributeList":[]},{"id":"3")"), std::string::npos);
    EXPECT_NE(saved.find(R"("randomCount":0)"), std::string::npos);
}

}  // namespace
