// Callbacks that change the set of running tweens while the manager walks it.
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace eng::testing_anim {
namespace {

TEST_F(TweenTest, TweenKilledFromItsOwnUpdateStopsAtOnce) {
    int completed = 0;
    // Declared ahead of the tween because the callback captures it by reference. The handle is
    // assigned when the builder chain ends, well before a Tick runs the callback.
    TweenHandle self;
    self = Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { tweens.Kill(self); }).OnComplete([&] {
        ++completed;
    });
    Tick(0.5f);
    Tick(0.5f);
    // The first Tick writes 5 and then runs the callback that kills the tween. The second would
    // have written 10.
    EXPECT_FLOAT_EQ(widget.value, 5.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tweens.IsActive(self));
}

TEST_F(TweenTest, TweenCompletedFromItsOwnUpdateLandsOnItsEndOnce) {
    int completed = 0;
    TweenHandle self;
    self = Value(widget, 10.0f, 1.0f).OnUpdate([&] { tweens.Complete(self); }).OnComplete([&] { ++completed; });
    Tick(0.1f);
    EXPECT_EQ(widget.value, 10.0f);
    // Complete is called from inside the tween's own step, so the end value and OnComplete must
    // not be delivered a second time when that step finishes.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens.IsActive(self));
}

TEST_F(TweenTest, TweenCreatedInACallbackFirstMovesOnTheNextTick) {
    TweenHandle follow;
    Value(widget, 1.0f, 0.5f).OnComplete([&] { follow = Value(other, 10.0f, 1.0f).SetEase(Ease::Linear); });
    Tick(0.5f);
    EXPECT_TRUE(tweens.IsActive(follow));
    // The callback ran inside this Tick, yet the tween it added has written nothing. Its first 0.5
    // s comes from the next Tick, which gives 5.
    EXPECT_EQ(other.writes, 0);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(other.value, 5.0f);
}

TEST_F(TweenTest, TweenKilledByAnEarlierOneInTheSameTickDoesNotMove) {
    TweenHandle victim;
    // Started before the victim, so its update runs first in the shared Tick.
    Value(widget, 1.0f, 1.0f).OnUpdate([&] { tweens.Kill(victim); });
    victim = Value(other, 10.0f, 1.0f);
    Tick(0.5f);
    EXPECT_EQ(other.writes, 0);
    EXPECT_FALSE(tweens.IsActive(victim));
}

TEST_F(TweenTest, KillByTargetFromACallbackStopsTheCallersSiblings) {
    int closed = 0;
    Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear);
    // A toast closing its panel kills every tween of the panel, its own sequence included.
    tweens.Sequence(TargetOf(widget))
        .AppendInterval(0.25f)
        .AppendCallback([&] {
            ++closed;
            tweens.KillByTarget(&widget);
        })
        .AppendInterval(1.0f)
        .AppendCallback([&] { ++closed; });
    // Passes the 0.25 s interval, so the callback kills the sequence that is running it together
    // with the value tween.
    Tick(0.5f);
    Tick(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ShortTweensStartedEveryFrameAllFinish) {
    // A 0.05 s tween needs three 0.02 s ticks, so a few overlap at a time while finished ones make
    // room for new ones.
    for (int frame = 0; frame < 200; ++frame) {
        Value(widget, static_cast<float>(frame), 0.05f);
        Tick(0.02f);
    }
    EXPECT_LE(tweens.ActiveCount(), 3u);
    Tick(1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // Several tweens write the same field, and the newest must have the last word.
    EXPECT_EQ(widget.value, 199.0f);
}

}  // namespace
}  // namespace eng::testing_anim
