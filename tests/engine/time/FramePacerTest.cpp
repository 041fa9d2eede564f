#include "engine/time/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/CaseName.h"

namespace eng {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

struct PaceCase {
    const char* name;
    std::vector<int> workMs;  // each frame's own work, after the wait before it
    std::vector<int> waitMs;  // the wait after each frame
    friend void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }
};

class FramePacerTest : public ::testing::TestWithParam<PaceCase> {};

// A 50 frames-per-second pacer (20 ms a frame), fed the times a loop would see.
TEST_P(FramePacerTest, WaitsOutTheRestOfEachFrame) {
    FramePacer pacer(50);
    FramePacer::Clock::time_point now{};
    std::vector<int> waits;
    for (const int work : GetParam().workMs) {
        now += milliseconds(work);
        const auto wait = pacer.WaitAfterFrame(now);
        waits.push_back(static_cast<int>(std::chrono::duration_cast<milliseconds>(wait).count()));
        now += wait;
    }
    EXPECT_EQ(waits, GetParam().waitMs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FramePacerTest,
    ::testing::Values(PaceCase{"QuickFramesWaitTheRest", {5, 5, 2, 19}, {0, 15, 18, 1}},
                      PaceCase{"LateFrameStartsTheNextAtOnceWithoutCatchingUp", {5, 45, 5, 5}, {0, 0, 15, 15}},
                      PaceCase{"FrameOfExactlyAPeriodWaitsNothing", {5, 20, 20}, {0, 0, 0}}),
    ::test::kCaseName);

TEST(FramePacer, OversleptWaitShortensTheNextOneSoTheRateHolds) {
    FramePacer pacer(50);
    FramePacer::Clock::time_point now{};
    pacer.WaitAfterFrame(now);
    now += milliseconds(5);
    now += pacer.WaitAfterFrame(now) + milliseconds(3);  // woke 3 ms late
    now += milliseconds(5);
    EXPECT_EQ(pacer.WaitAfterFrame(now), milliseconds(12));
}

}  // namespace
}  // namespace eng
