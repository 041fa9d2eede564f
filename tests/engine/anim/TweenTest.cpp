/*
 * Pins down the life of a tween: when it reads its start, what it writes on each step, and when it
 * completes or stops. Tests build tweens through the TweenTest helpers, advance them with Tick and
 * compare the widget's fields and callback counters. Variants of start value, looping and stopping
 * run as parameterised suites, each with a case struct whose PrintTo shows its name. Linear easing
 * is used wherever an intermediate value is checked, so that value follows from the time alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "support/CaseName.h"

namespace eng::testing_anim {
namespace {

using ::test::PrintTo;

TEST_F(TweenTest, PanelScaleOvershootsThenLandsExactlyOnItsEndAndCompletesOnce) {
    int completed = 0;
    Scale(widget, Vec3::One(), 0.2f).SetEase(Ease::OutBack).OnComplete([&] { ++completed; });

    Tick(0.1f);
    // Halfway through, the OutBack curve is already past its end value.
    EXPECT_GT(widget.scale.x, 1.0f);
    EXPECT_EQ(completed, 0);
    Tick(0.1f);
    // An exact comparison: the last step has to write the end itself, not a curve result close to
    // it.
    EXPECT_EQ(widget.scale, Vec3::One());
    EXPECT_EQ(completed, 1);
    Tick(0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Summed 1/60 s steps fall just short of the whole seconds they add up to.
TEST_F(TweenTest, TweensAndDelaysEndOnTheFrameTheirTimeIsReachedAtSixtyFramesASecond) {
    int completed = 0;
    Value(widget, 1.0f, 2.0f).SetDelay(0.5f).OnComplete([&] { ++completed; });
    constexpr float kFrame = 1.0f / 60.0f;
    // 149 frames come to about 2.483 s, one short of the 0.5 s delay plus the 2 s tween.
    for (int frame = 1; frame < 150; ++frame) Tick(kFrame);
    EXPECT_EQ(completed, 0) << "one frame before 2.5 s";
    Tick(kFrame);
    EXPECT_EQ(completed, 1) << "on the 150th frame";
    EXPECT_EQ(widget.value, 1.0f);
}

TEST_F(TweenTest, AlphaStaysWithinZeroAndOneEvenWithAnOvershootingCurve) {
    widget.alpha = 0.5f;
    Fade(widget, 1.0f, 1.0f).SetEase(Ease::OutBack);
    // Three quarters of the way the curve is above 1, so without a clamp the alpha would be
    // greater than 1.
    Tick(0.75f);
    EXPECT_EQ(widget.alpha, 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheValueAndItsStartIsReadWhenTheDelayEnds) {
    Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Tick(0.25f);
    EXPECT_EQ(widget.writes, 0);
    // The getter has not run yet. Reading the start at creation would miss the change to 4 made
    // below.
    EXPECT_EQ(widget.reads, 0);
    widget.value = 4.0f;  // moved by someone else while the tween waits
    // 0.75 s in total, of which 0.5 s is delay. The 0.25 s left over counts at once: 4 + (10 - 4)
    // * 0.25 = 5.5.
    Tick(0.5f);
    EXPECT_FLOAT_EQ(widget.value, 5.5f);
}

struct StartCase {
    const char* name;
    // Applied to the builder after the common setup and before the first Tick.
    std::function<void(TweenBuilder&)> configure;
    float halfway;
    float end;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class TweenStart : public TweenTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TweenStart, SetsWhereTheTweenRuns) {
    widget.value = 2.0f;
    // The tween is from 2 to 6 over 1 s unless the case changes it.
    TweenBuilder tween = Value(widget, 6.0f, 1.0f).SetEase(Ease::Linear);
    GetParam().configure(tween);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(widget.value, GetParam().halfway);
    Tick(0.5f);
    EXPECT_EQ(widget.value, GetParam().end);
}

// Halfway values: 2 to 6 gives 4, and From(10) runs 10 to 6 and gives 8. SetRelative adds 6 to the
// start of 2, so the tween ends at 8 and passes 5.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenStart,
    ::testing::Values(StartCase{"FromCurrentValue", [](TweenBuilder&) {}, 4.0f, 6.0f},
                      StartCase{"FromGivenValue", [](TweenBuilder& t) { t.From(10.0f); }, 8.0f, 6.0f},
                      StartCase{"RelativeEndIsAnOffset", [](TweenBuilder& t) { t.SetRelative(); }, 5.0f, 8.0f}),
    test::kCaseName);

// The tween runs from 0 to 10 in 1 s per loop, and each Tick advances it by step seconds.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float step;
    std::vector<float> values;  // after each step
    int completedAfterStep;     // 0: still running after the last step
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlayTheirLoopsAndCompleteOnceAfterTheLast) {
    const LoopCase& c = GetParam();
    int completed = 0;
    const TweenHandle h =
        Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        Tick(c.step);
        EXPECT_FLOAT_EQ(widget.value, c.values[i]) << "after step " << i + 1;
        // From the completing step onwards the count must stay at 1 and the handle inactive. A
        // completedAfterStep of 0 makes done false throughout.
        const bool done = c.completedAfterStep != 0 && static_cast<int>(i) + 1 >= c.completedAfterStep;
        EXPECT_EQ(completed, done ? 1 : 0) << "after step " << i + 1;
        EXPECT_EQ(tweens.IsActive(h), !done) << "after step " << i + 1;
    }
}

// A step that lands exactly on a loop's end shows that end, not the next loop's start: Restart
// gives 10 at 1 s, not 0. One 2.5 s step crosses two loops and stops halfway through the third, at
// 5. The endless Yoyo reaches 0.75, 1.5 and 2.25 s, which is 7.5 on the way out, 5 on the way back
// and 2.5 on the way out again.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    ::testing::Values(
        LoopCase{"RestartJumpsBackToTheStart", 2, LoopType::Restart, 0.5f, {5, 10, 5, 10}, 4},
        LoopCase{"YoyoTwiceEndsWhereItStarted", 2, LoopType::Yoyo, 0.5f, {5, 10, 5, 0}, 4},
        LoopCase{"YoyoThreeTimesEndsAtTheEnd", 3, LoopType::Yoyo, 0.5f, {5, 10, 5, 0, 5, 10}, 6},
        LoopCase{"OneLongStepCrossesSeveralLoops", 3, LoopType::Restart, 2.5f, {5, 10}, 2},
        LoopCase{
            "EndlessKeepsLooping", kInfiniteLoops, LoopType::Yoyo, 0.75f, {7.5f, 5, 2.5f, 10, 2.5f, 5, 7.5f, 0}, 0},
        LoopCase{"ZeroLoopsPlayOnce", 0, LoopType::Restart, 0.5f, {5, 10}, 2}),
    test::kCaseName);

TEST_F(TweenTest, OnUpdateRunsOnEveryStepAfterTheDelay) {
    int updates = 0;
    Value(widget, 1.0f, 1.0f).SetDelay(0.3f).OnUpdate([&] { ++updates; });
    // 0.2 s is still inside the 0.3 s delay. The next two steps reach 0.4 s and 0.6 s, and each
    // counts once.
    Tick(0.2f);
    EXPECT_EQ(updates, 0);
    Tick(0.2f);
    Tick(0.2f);
    EXPECT_EQ(updates, 2);
}

TEST_F(TweenTest, ZeroDurationTweenSetsItsEndAtTheNextTick) {
    int completed = 0;
    Value(widget, 3.0f, 0.0f).OnComplete([&] { ++completed; });
    // Starting a tween writes nothing, even when it has no duration. The value waits for the Tick.
    EXPECT_EQ(widget.value, 0.0f);
    Tick(0.016f);
    EXPECT_EQ(widget.value, 3.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Value(other, 10.0f, 1.0f).SetEase(Ease::Linear);
    // The first argument is scaled time, the second unscaled. SetUpdate(true) makes the first
    // tween follow the second argument.
    tweens.Tick(0.0f, 0.5f);  // paused game: time scale 0
    EXPECT_FLOAT_EQ(widget.value, 5.0f);
    EXPECT_EQ(other.value, 0.0f);
    // The unscaled tween is now at 0.5 + 0.25 = 0.75 s, the scaled one at 0 + 0.5 s.
    tweens.Tick(0.5f, 0.25f);  // double speed
    EXPECT_FLOAT_EQ(widget.value, 7.5f);
    EXPECT_FLOAT_EQ(other.value, 5.0f);
}

TEST_F(TweenTest, VectorTweensMoveEveryComponent) {
    widget.position = {2.0f, -2.0f};
    Move(widget, {4.0f, 2.0f}, 1.0f).SetEase(Ease::Linear);
    Tick(0.5f);
    // Each component runs between its own ends: x from 2 to 4, y from -2 to 2.
    EXPECT_FLOAT_EQ(widget.position.x, 3.0f);
    EXPECT_FLOAT_EQ(widget.position.y, 0.0f);
}

struct StopCase {
    const char* name;
    // Called at half time, when the value is 5.
    std::function<void(TweenManager&, TweenHandle)> stop;
    float value;
    int completed;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class TweenStop : public TweenTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TweenStop, EndsTheTweenForGood) {
    int completed = 0;
    const TweenHandle h = Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Tick(0.5f);
    GetParam().stop(tweens, h);
    EXPECT_FALSE(tweens.IsActive(h));
    // A tween that was still running would move the value to 7.5 here.
    Tick(0.25f);
    EXPECT_EQ(widget.value, GetParam().value);
    EXPECT_EQ(completed, GetParam().completed);
}

// A plain Kill keeps the value and skips OnComplete. Kill with true and Complete both write the
// end and run OnComplete once.
INSTANTIATE_TEST_SUITE_P(Tween, TweenStop,
                         ::testing::Values(StopCase{"KillLeavesTheValueWhereItIs",
                                                    [](TweenManager& m, TweenHandle h) { m.Kill(h); }, 5.0f, 0},
                                           StopCase{"KillWithCompleteJumpsToTheEnd",
                                                    [](TweenManager& m, TweenHandle h) { m.Kill(h, true); }, 10.0f, 1},
                                           StopCase{"CompleteJumpsToTheEnd",
                                                    [](TweenManager& m, TweenHandle h) { m.Complete(h); }, 10.0f, 1}),
                         test::kCaseName);

TEST_F(TweenTest, CompletingAnEndlessYoyoStopsAtTheEndOfItsCurrentLoop) {
    int completed = 0;
    const TweenHandle h =
        Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(kInfiniteLoops, LoopType::Yoyo).OnComplete([&] {
            ++completed;
        });
    Tick(1.5f);  // on the way back
    tweens.Complete(h);
    // At 1.5 s the second loop is running from 10 back to 0, so its end is 0. Endless loops have
    // no last one to jump to.
    EXPECT_EQ(widget.value, 0.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StaleHandleOfAReusedSlotDoesNotReachTheNewTween) {
    const TweenHandle old = Value(widget, 1.0f, 0.1f);
    // Finishes the first tween, so its slot is free for the next one.
    Tick(0.2f);
    const TweenHandle fresh = Value(other, 10.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_FALSE(tweens.IsActive(old));
    // Both calls must do nothing. If the old handle matched by slot alone, they would end the
    // fresh tween and other would not read 5 below.
    tweens.Kill(old);
    tweens.Complete(old);
    Tick(0.5f);
    EXPECT_TRUE(tweens.IsActive(fresh));
    EXPECT_FLOAT_EQ(other.value, 5.0f);
    // A default handle names no tween.
    EXPECT_FALSE(tweens.IsActive(TweenHandle{}));
}

TEST_F(TweenTest, KillByTargetStopsEveryTweenOfThatTargetAndLeavesOthers) {
    Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear);
    Scale(widget, Vec3::One(), 1.0f).SetEase(Ease::Linear);
    // A sequence has no field to write, so its callback records whether it got to the end.
    tweens.Sequence(TargetOf(widget)).AppendInterval(1.0f).AppendCallback([&] { events.push_back("sequence"); });
    Value(other, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tick(0.5f);
    tweens.KillByTarget(&widget);
    // 1.25 s in total is past the end of all four. The widget's fields stay at their 0.5 s values,
    // and other goes on to 10.
    Tick(0.75f);
    EXPECT_FLOAT_EQ(widget.value, 5.0f);
    EXPECT_FLOAT_EQ(widget.scale.x, 0.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(other.value, 10.0f);
}

TEST_F(TweenTest, KillByTargetWithCompleteFinishesThem) {
    int completed = 0;
    Value(widget, 10.0f, 1.0f).OnComplete([&] { ++completed; });
    Fade(widget, 1.0f, 1.0f).OnComplete([&] { ++completed; });
    tweens.KillByTarget(&widget, true);  // before the first Tick: panels stop tweens they just made
    // No Tick has run, so completing has to write the end of a tween that has not yet moved.
    EXPECT_EQ(widget.value, 10.0f);
    EXPECT_EQ(widget.alpha, 1.0f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenOfAGoneTargetStopsWithoutTouchingIt) {
    int completed = 0;
    int updates = 0;
    const TweenHandle h = Value(widget, 10.0f, 1.0f).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
    Tick(0.5f);
    // Remembered after the first step, as that one was allowed to write.
    const int writes = widget.writes;
    widget.exists = false;
    Tick(0.25f);
    // Goes past the tween's full second, so a late completion would be caught too.
    Tick(1.0f);
    EXPECT_EQ(widget.writes, writes);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tweens.IsActive(h));
}

TEST_F(TweenTest, TargetGoneDuringTheDelayIsNeverRead) {
    Value(widget, 10.0f, 1.0f).SetDelay(0.5f);
    Tick(0.25f);
    widget.exists = false;
    Tick(1.0f);
    // The delay ran out in the last Tick, so the target must be checked before the start value is
    // read through the getter.
    EXPECT_EQ(widget.reads, 0);
    EXPECT_EQ(widget.writes, 0);
}

}  // namespace
}  // namespace eng::testing_anim
