/*
 * Checks how SpriteAnimator turns elapsed time into a current sprite and a normalised time.
 * LoadClips parses one JSON clip set, and the SpriteAnimatorTest fixture hands it to a new
 * animator for every test. The tests then drive that animator through Play, SetSpeed and Update
 * and read its state back. States of zero length run as a parameterised suite on the same fixture,
 * and a clip set with no states gets an animator of its own.
 */
#include "engine/anim/SpriteAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "support/CaseName.h"

namespace eng {
namespace {

using ::test::PrintTo;

// A hero with a looping run and a once-played rise of a floating number.
constexpr const char* kClips = R"({"states":[
    {"name":"run","loop":true,"frames":[
        {"sprite":"hero_run_0","duration":0.25},{"sprite":"hero_run_1","duration":0.25}]},
    {"name":"rise","loop":false,"frames":[
        {"sprite":"num_0","duration":0.5},{"sprite":"num_1","duration":0.5}]},
    {"name":"empty","loop":false,"frames":[]},
    {"name":"instant","loop":true,"frames":[{"sprite":"flash","duration":0}]}
]})";

// Goes through the JSON reader rather than filling the struct by hand, so a break in the clip
// format fails here too. The EXPECT does not stop the test: on a parse error the clip set is still
// returned, and the failures that follow come from this one.
std::shared_ptr<const SpriteAnimation> LoadClips() {
    auto clips = std::make_shared<SpriteAnimation>();
    json::ReadContext ctx("hero_anim");
    const auto j = json::Parse(kClips);
    // The && keeps an empty parse result from being dereferenced.
    EXPECT_TRUE(j && json::FromJson(*j, *clips, ctx));
    return clips;
}

class SpriteAnimatorTest : public testing::Test {
protected:
    SpriteAnimator animator{LoadClips()};
};

TEST_F(SpriteAnimatorTest, StartsInTheFirstStateAtItsFirstFrame) {
    EXPECT_EQ(animator.CurrentStateName(), "run");
    EXPECT_EQ(animator.CurrentSprite(), "hero_run_0");
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);
    EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(SpriteAnimatorTest, OnceStatePlaysThroughThenHoldsItsLastFrameAtOneOrMore) {
    animator.Play("rise");
    animator.Update(0.5f);
    EXPECT_EQ(animator.CurrentSprite(), "num_1");
    // Normalised time is elapsed time over the state's length: 0.5 s of two 0.5 s frames gives
    // 0.5. The same instant already shows the second frame, so a frame's end belongs to the next
    // one.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    EXPECT_TRUE(animator.IsPlaying());
    animator.Update(0.5f);
    // Tested as at least one, which leaves open whether the value stops at 1 or goes on counting
    // after the end.
    EXPECT_GE(animator.NormalizedTime(), 1.0f);
    EXPECT_FALSE(animator.IsPlaying());
    animator.Update(2.0f);
    EXPECT_GE(animator.NormalizedTime(), 1.0f);
    EXPECT_EQ(animator.CurrentSprite(), "num_1");
}

TEST_F(SpriteAnimatorTest, LoopingStateCountsItsLoopsInNormalisedTime) {
    animator.Update(1.25f);
    // One pass of "run" lasts 0.5 s, so 1.25 s is 2.5 loops. The half loop left over is 0.25 s,
    // exactly where the second frame starts.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 2.5f);
    EXPECT_EQ(animator.CurrentSprite(), "hero_run_1");
    // 1.5 s is three whole loops, which wraps to the first frame.
    animator.Update(0.25f);
    EXPECT_EQ(animator.CurrentSprite(), "hero_run_0");
    EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(SpriteAnimatorTest, SpeedScalesTheTimeSteps) {
    animator.Play("rise");
    animator.SetSpeed(2.0f);
    // 0.25 s at double speed is 0.5 s of a state that lasts 1 s.
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    animator.SetSpeed(0.0f);
    animator.Update(1.0f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
}

TEST_F(SpriteAnimatorTest, PlayingTheCurrentStateRestartsOnlyFromStart) {
    // 0.3 s lies inside the second frame (0.25 s to 0.5 s), so a restart would show up as
    // hero_run_0.
    animator.Update(0.3f);
    animator.Play("run", false);
    EXPECT_EQ(animator.CurrentSprite(), "hero_run_1");
    animator.Play("run");
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);
    EXPECT_EQ(animator.CurrentSprite(), "hero_run_0");
}

TEST_F(SpriteAnimatorTest, UnknownStateIsLoggedAndTheCurrentStateKeepsPlaying) {
    LogCapture log;
    animator.Update(0.3f);
    animator.Play("jump");
    // Compares the whole list, so a second message would fail as well.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"动画状态不存在 jump"});
    EXPECT_EQ(animator.CurrentStateName(), "run");
    // 0.3 s of a 0.5 s loop: the failed Play neither reset nor moved the time.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.6f);
}

struct ZeroLengthCase {
    const char* name;
    const char* state;
    const char* sprite;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const ZeroLengthCase& c, std::ostream* os) { *os << c.name; }

class ZeroLengthState : public SpriteAnimatorTest, public testing::WithParamInterface<ZeroLengthCase> {};

TEST_P(ZeroLengthState, HasPlayedThroughAtOnceAndSaysSo) {
    LogCapture log;
    animator.Play(GetParam().state);
    animator.Update(0.1f);
    // Elapsed time cannot be divided by a length of zero, so the state reports exactly 1, even for
    // "instant", which is marked as looping.
    EXPECT_EQ(animator.NormalizedTime(), 1.0f);
    EXPECT_EQ(animator.CurrentSprite(), GetParam().sprite);
    // Play and Update together log the message once, not once per step.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{std::string("动画状态时长为0，视为已播完 ") + GetParam().state});
}

INSTANTIATE_TEST_SUITE_P(SpriteAnimator, ZeroLengthState,
                         testing::Values(ZeroLengthCase{"NoFrames", "empty", ""},
                                         ZeroLengthCase{"FramesOfNoDuration", "instant", "flash"}),
                         test::kCaseName);

TEST(SpriteAnimatorEmpty, ClipSetWithoutStatesShowsNothing) {
    SpriteAnimator animator(std::make_shared<SpriteAnimation>());
    animator.Update(1.0f);
    EXPECT_EQ(animator.CurrentStateName(), "");
    EXPECT_EQ(animator.CurrentSprite(), "");
    EXPECT_FALSE(animator.IsPlaying());
}

}  // namespace
}  // namespace eng
