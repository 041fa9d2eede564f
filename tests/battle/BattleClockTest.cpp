/*
 * Checks how the battle clock turns scaled frame time into whole seconds. The time scale sets how
 * much game time a frame brings; the cases then read the battle time and the event sent for each
 * second.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleEvent.h"
#include "battle/BattleRunFixture.h"
#include "support/CaseName.h"

namespace {

using test::BattleRunTest;
using ::test::PrintTo;

class BattleClockTest : public BattleRunTest {
protected:
    // One frame whose scaled step is `seconds`.
    void Step(float seconds) {
        // At a fixed step of 1/60 s, a step of 2.5 s needs a scale of 150.
        runtime().time().SetTimeScale(seconds / runtime().options().fixedDeltaTime);
        Frames(1);
    }
};

// A frame adds at most one second: 2.5 s gives 1 and leaves 1.5, the next empty frame gives 2 and
// leaves 0.5, and the third adds nothing.
TEST_F(BattleClockTest, LongFrameStepsOneSecondAndCarriesTheRest) {
    battle().StartBattle();
    Step(2.5f);
    EXPECT_EQ(battle().BattleTime(), 1);
    Step(0.0f);
    EXPECT_EQ(battle().BattleTime(), 2) << "1.5 s carried over";
    Step(0.0f);
    EXPECT_EQ(battle().BattleTime(), 2) << "0.5 s left";
}

struct ClockCase {
    const char* name;
    float timeScale;
    int frames;  // at the fixed 1/60 s step
    bool paused;
    int battleTime;
};

class BattleClockScaleTest : public BattleClockTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(BattleClockScaleTest, BattleTimeFollowsScaledTimeOnlyInPlay) {
    const ClockCase& c = GetParam();
    test::EventSpy<int> seconds(wg::BattleEvent::OnBattleTimeChange());
    battle().StartBattle();
    if (c.paused) battle().PauseBattle();
    runtime().time().SetTimeScale(c.timeScale);
    Frames(c.frames);
    EXPECT_EQ(battle().BattleTime(), c.battleTime);
    ASSERT_EQ(seconds.calls.size(), static_cast<std::size_t>(c.battleTime));
    for (int s = 1; s <= c.battleTime; ++s) EXPECT_EQ(std::get<0>(seconds.calls[s - 1]), s);
}

// 100 frames are 1.67 s, which shows as 1; at double speed they are 3.33 s, which shows as 3.
INSTANTIATE_TEST_SUITE_P(Cases, BattleClockScaleTest,
                         testing::Values(ClockCase{"NormalSpeed", 1.0f, 100, false, 1},
                                         ClockCase{"DoubleSpeedRunsTwiceAsFast", 2.0f, 100, false, 3},
                                         ClockCase{"PausedClockStandsStill", 2.0f, 100, true, 0}),
                         test::kCaseName);

TEST_F(BattleClockTest, ClockWaitsForTheRunToStart) {
    battle().PrestartBattle();
    Step(3.0f);
    EXPECT_EQ(battle().BattleTime(), 0);
}

}  // namespace
