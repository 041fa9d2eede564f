/*
 * Plays tween sequences in chosen time steps and checks where the animated values stand and which
 * callbacks have run. Append and AppendInterval lay parts end to end, Join starts a tween beside
 * the one last appended, and InsertCallback sets a callback at a given time. Tweens write into
 * widget and other, while callbacks push names into events, so its order is the order in which
 * they ran. The ToastSequence tests share one timeline built by Show; the others build small ones
 * for looping, killing, vanished targets and nesting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace eng::testing_anim {
namespace {

class ToastSequence : public TweenTest {
protected:
    // Fade in over 0.2 s, hold 2 s, then rise by 20 and fade out together over 0.5 s.
    TweenHandle Show() {
        // Reset first, because a toast killed halfway leaves its values where they were and the
        // tweens start from the current ones.
        widget.alpha = 0.0f;
        widget.value = 0.0f;
        return tweens.Sequence(TargetOf(widget))
            .Append(Fade(widget, 1.0f, 0.2f).SetEase(Ease::Linear))
            .AppendInterval(2.0f)
            .Append(Value(widget, 20.0f, 0.5f).SetEase(Ease::Linear))
            .Join(Fade(widget, 0.0f, 0.5f).SetEase(Ease::Linear))
            .AppendCallback([this] { events.push_back("close"); });
    }
};

TEST_F(ToastSequence, FadesInHoldsThenRisesAndFadesOutOverTwoPointSevenSeconds) {
    const TweenHandle toast = Show();
    Tick(0.1f);
    EXPECT_FLOAT_EQ(widget.alpha, 0.5f);
    Tick(0.1f);
    EXPECT_EQ(widget.alpha, 1.0f);
    Tick(2.0f);
    EXPECT_NEAR(widget.value, 0.0f, 1e-3f);
    EXPECT_NEAR(widget.alpha, 1.0f, 1e-3f);
    // Now at 2.45 s, halfway through the last part, which runs from 2.2 s to 2.7 s: the rise is at
    // 10 of 20.
    Tick(0.25f);
    EXPECT_NEAR(widget.value, 10.0f, 1e-3f);
    EXPECT_NEAR(widget.alpha, 0.5f, 1e-3f);
    // 2.69 s and then 2.71 s: the steps stay clear of the end at 2.7 s, so rounding in the summed
    // time cannot decide the result.
    Tick(0.24f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tweens.IsActive(toast));
    Tick(0.02f);
    EXPECT_EQ(events, std::vector<std::string>{"close"});
    EXPECT_EQ(widget.value, 20.0f);
    EXPECT_EQ(widget.alpha, 0.0f);
    EXPECT_FALSE(tweens.IsActive(toast));
}

TEST_F(ToastSequence, ReopeningKillsTheRunningToastAndStartsAgain) {
    TweenHandle toast = Show();
    // Stops 0.2 s into the closing part, with the widget partly risen and faded.
    Tick(2.4f);
    tweens.Kill(toast);
    toast = Show();
    Tick(0.1f);
    EXPECT_FLOAT_EQ(widget.alpha, 0.5f);
    EXPECT_EQ(widget.value, 0.0f);
    // Runs well past the second toast's end. A single "close" shows that the killed one never ran
    // its callback.
    Tick(3.0f);
    EXPECT_EQ(events, std::vector<std::string>{"close"});
}

TEST_F(ToastSequence, CompletingRunsTheRestAndTheCloseCallbackOnce) {
    const TweenHandle toast = Show();
    Tick(0.1f);
    // Takes effect at once, with no tick before the checks. The later tick shows that nothing runs
    // again.
    tweens.Complete(toast);
    EXPECT_EQ(widget.value, 20.0f);
    EXPECT_EQ(widget.alpha, 0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"close"});
    Tick(1.0f);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenTest, JoinStartsWithThePreviouslyAppendedTweenNotTheSequenceStart) {
    tweens.Sequence()
        .Append(Value(widget, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Append(Value(other, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Fade(widget, 1.0f, 0.5f).SetEase(Ease::Linear));
    Tick(0.5f);
    EXPECT_EQ(widget.alpha, 0.0f);
    // At 1.25 s the second tween is a quarter through its 1 s, and the joined fade, which also
    // began at 1 s, is halfway through its 0.5 s.
    Tick(0.75f);
    EXPECT_EQ(widget.value, 1.0f);
    EXPECT_FLOAT_EQ(other.value, 0.25f);
    EXPECT_FLOAT_EQ(widget.alpha, 0.5f);
}

TEST_F(TweenTest, SequenceCallbacksRunInTimelineOrder) {
    TweenHandle first = Value(widget, 1.0f, 1.0f).OnComplete([&] { events.push_back("tween"); });
    tweens.Sequence()
        .Append(first)
        .AppendCallback([&] { events.push_back("appended"); })
        .InsertCallback(0.5f, [&] { events.push_back("inserted"); })
        .OnComplete([&] { events.push_back("sequence"); });
    // Two seconds in all, twice the timeline's length. Three callbacks fall due at 1 s: the
    // tween's own comes first, then the appended one, then the sequence's.
    for (int i = 0; i < 8; ++i) Tick(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"inserted", "tween", "appended", "sequence"}));
}

TEST_F(TweenTest, OneLongStepStillRunsEverySequenceCallbackOnce) {
    tweens.Sequence()
        .AppendCallback([&] { events.push_back("a"); })
        .Append(Value(widget, 1.0f, 0.3f))
        .AppendCallback([&] { events.push_back("b"); })
        .AppendInterval(0.3f)
        .AppendCallback([&] { events.push_back("c"); });
    // One step spans the whole 0.6 s timeline, so callbacks must not depend on a tick landing near
    // their time.
    Tick(5.0f);
    Tick(5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(widget.value, 1.0f);
}

TEST_F(TweenTest, EndlessPulseReplaysFromItsFirstStartValue) {
    widget.scale = Vec3::One();
    const TweenHandle pulse = tweens.Sequence()
                                  .Append(Scale(widget, {1.8f, 1.8f, 1.8f}, 0.5f).SetEase(Ease::Linear))
                                  .Append(Scale(widget, {1.6f, 1.6f, 1.6f}, 0.5f).SetEase(Ease::Linear))
                                  .SetLoops(kInfiniteLoops);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(widget.scale.x, 1.8f);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(widget.scale.x, 1.6f);
    Tick(0.25f);
    // A quarter second into the second round, halfway from 1.0 to 1.8. Had the round started from
    // the current 1.6, this would be 1.7.
    EXPECT_FLOAT_EQ(widget.scale.x, 1.4f);
    // 400 steps of 0.25 s are 100 whole rounds of 1 s, so the scale must be back at the same point
    // without drift.
    for (int i = 0; i < 400; ++i) Tick(0.25f);
    EXPECT_FLOAT_EQ(widget.scale.x, 1.4f);
    EXPECT_TRUE(tweens.IsActive(pulse));
}

TEST_F(TweenTest, YoyoSequencePlaysBackToItsStartAndRepeatsItsCallbacksForwardOnly) {
    tweens.Sequence()
        .Append(Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&] { events.push_back("top"); })
        .Append(Fade(widget, 1.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete([&] { events.push_back("done"); });
    // The first round ends here. The second runs backwards from 2 s to 4 s, undoing the fade
    // before the rise, and the third runs forwards again.
    Tick(2.0f);
    EXPECT_EQ(widget.value, 10.0f);
    EXPECT_EQ(widget.alpha, 1.0f);
    Tick(0.5f);  // halfway back through the fade
    EXPECT_FLOAT_EQ(widget.alpha, 0.5f);
    EXPECT_EQ(widget.value, 10.0f);
    Tick(1.0f);  // halfway back through the rise
    EXPECT_FLOAT_EQ(widget.value, 5.0f);
    EXPECT_EQ(widget.alpha, 0.0f);
    Tick(0.5f);
    EXPECT_EQ(widget.value, 0.0f);
    Tick(2.0f);
    EXPECT_EQ(widget.value, 10.0f);
    EXPECT_EQ(widget.alpha, 1.0f);
    // "top" comes from rounds one and three; the backward round passes it silently.
    EXPECT_EQ(events, (std::vector<std::string>{"top", "top", "done"}));
}

TEST_F(TweenTest, RestartedSequencePutsLaterChildrenBackToTheirStart) {
    tweens.Sequence()
        .Append(Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear))
        .Append(Value(other, 10.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2);
    Tick(2.0f);
    EXPECT_EQ(other.value, 10.0f);
    // Half a second into the second round. The second tween's turn has not come, yet its value
    // must already be back at 0, not left at 10 from the first round.
    Tick(0.5f);
    EXPECT_FLOAT_EQ(widget.value, 5.0f);
    EXPECT_EQ(other.value, 0.0f);
}

TEST_F(TweenTest, KilledSequenceTakesItsChildrenWithIt) {
    const TweenHandle child = Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear);
    const TweenHandle sequence = tweens.Sequence().AppendInterval(0.5f).Append(child);
    // The child began at 0.5 s, so it is halfway, at 5, when the kill comes and must stay there.
    Tick(1.0f);
    tweens.Kill(sequence);
    Tick(0.25f);
    EXPECT_FLOAT_EQ(widget.value, 5.0f);
    EXPECT_FALSE(tweens.IsActive(child));
}

TEST_F(TweenTest, ChildOfAGoneTargetStopsWhileTheSequenceGoesOn) {
    tweens.Sequence()
        .Append(Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Value(other, 10.0f, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&] { events.push_back("end"); });
    Tick(0.5f);
    const int writes = widget.writes;
    // Stands for a target destroyed in mid-tween. The count of writes shows that it is not touched
    // again, while the joined tween and the callback still finish.
    widget.exists = false;
    Tick(1.0f);
    EXPECT_EQ(widget.writes, writes);
    EXPECT_EQ(other.value, 10.0f);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
}

// Here the lost target belongs to the sequence itself, not to a child, so the whole sequence ends:
// neither the callback nor OnComplete runs, and nothing stays active.
TEST_F(TweenTest, SequenceOfAGoneTargetStopsSilently) {
    tweens.Sequence(TargetOf(widget))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("close"); })
        .OnComplete([&] { events.push_back("done"); });
    widget.exists = false;
    Tick(1.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, NestedSequencePlaysInsideItsParent) {
    const TweenHandle inner =
        tweens.Sequence().Append(Value(widget, 10.0f, 1.0f).SetEase(Ease::Linear)).AppendCallback([&] {
            events.push_back("inner");
        });
    tweens.Sequence().AppendInterval(1.0f).Append(inner).AppendCallback([&] { events.push_back("outer"); });
    // The inner sequence starts after the 1 s interval, so 1.5 s is halfway through its tween. At
    // 2 s both callbacks are due, the inner one first.
    Tick(1.5f);
    EXPECT_FLOAT_EQ(widget.value, 5.0f);
    Tick(0.5f);
    EXPECT_EQ(widget.value, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "outer"}));
}

}  // namespace
}  // namespace eng::testing_anim
