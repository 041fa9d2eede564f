/*
 * Checks the rules of a simulated reward video without a window, a network or real time: the tests
 * pass the seconds in by hand. One table plays a list of viewer steps and compares the notices
 * sent and the final state. The other advances a new video once and reads its countdown label and
 * close button. Both use a 15-second video that may be closed from 5 seconds on.
 */
#include "platform_desktop/ads/SimulatedRewardVideo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/TestSupport.h"

namespace {

using ::test::PrintTo;

// A step of the viewer: advance by seconds, or tap close (seconds < 0).
constexpr float kTapClose = -1.0f;

struct ViewingCase {
    const char* name;
    std::vector<float> steps;
    // Notices are joined with single spaces, so both a repeated notice and a wrong order change
    // the text.
    const char* notices;  // what the network was told, in order
    bool rewardGranted;
    bool closed;
    // GoogleTest finds this friend through the argument's type and prints the case name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const ViewingCase& c, std::ostream* os) { *os << c.name; }
};

class SimulatedRewardVideoViewing : public testing::TestWithParam<ViewingCase> {};

TEST_P(SimulatedRewardVideoViewing, GrantsTheRewardOnlyForACompletedCountdown) {
    test::CallLog notices;
    wg::SimulatedRewardVideo video(
        wg::SimulatedVideoTiming{15.0f, 5.0f}, [&] { notices.Add("completed"); },
        [&](bool granted) { notices.Add(granted ? "closed-rewarded" : "closed-unrewarded"); });
    for (const float step : GetParam().steps) {
        // The match is exact, so a tap has to be written as kTapClose itself; another negative
        // number would go to Advance.
        if (step == kTapClose) {
            video.Close();
        } else {
            video.Advance(step);
        }
    }
    EXPECT_EQ(notices.Joined(), GetParam().notices);
    EXPECT_EQ(video.rewardGranted(), GetParam().rewardGranted);
    EXPECT_EQ(video.closed(), GetParam().closed);
}

// In the ignored-tap case the tap comes at 4 s, too early, so the video goes on and 4 + 11 = 15 s
// completes it, still open. In the case after it the close at 6 s is final, and 20 s more neither
// complete the video nor grant the reward.
INSTANTIATE_TEST_SUITE_P(
    SimulatedRewardVideo, SimulatedRewardVideoViewing,
    testing::Values(
        ViewingCase{"WatchedToTheEndThenClosed", {10.0f, 5.0f, kTapClose}, "completed closed-rewarded", true, true},
        ViewingCase{"ClosedOnceAllowedBeforeTheEnd", {6.0f, kTapClose}, "closed-unrewarded", false, true},
        ViewingCase{"CloseTapBeforeTheButtonShowsIsIgnored", {4.0f, kTapClose, 11.0f}, "completed", true, false},
        ViewingCase{"NoTimePassesAfterClosing", {6.0f, kTapClose, 20.0f}, "closed-unrewarded", false, true},
        ViewingCase{
            "CompletionIsToldOnce", {15.0f, 1.0f, kTapClose, kTapClose}, "completed closed-rewarded", true, true}),
    test::kCaseName);

struct CountdownCase {
    const char* name;
    float elapsed;
    int label;
    bool closeAllowed;
    friend void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }
};

class SimulatedRewardVideoCountdown : public testing::TestWithParam<CountdownCase> {};

TEST_P(SimulatedRewardVideoCountdown, LabelCountsWholeSecondsDownAndTheCloseButtonAppearsInTime) {
    // Two of the cases reach the end of the video with no callbacks set, so completing without a
    // listener has to work.
    wg::SimulatedRewardVideo video(wg::SimulatedVideoTiming{15.0f, 5.0f}, nullptr, nullptr);
    video.Advance(GetParam().elapsed);
    EXPECT_EQ(video.remainingWholeSeconds(), GetParam().label);
    EXPECT_EQ(video.closeAllowed(), GetParam().closeAllowed);
}

// The label rounds the remaining time up: 15 - 0.5 = 14.5 shows 15, and 15 - 14.9 = 0.1 still
// shows 1. It reaches 0 only at the end and stays there, as 40 s shows. The close button's limit
// is inclusive, so exactly 5 s is enough.
INSTANTIATE_TEST_SUITE_P(SimulatedRewardVideo, SimulatedRewardVideoCountdown,
                         testing::Values(CountdownCase{"AtTheStart", 0.0f, 15, false},
                                         CountdownCase{"PartSecondShowsTheWholeSecond", 0.5f, 15, false},
                                         CountdownCase{"CloseButtonAppears", 5.0f, 10, true},
                                         CountdownCase{"LastMoment", 14.9f, 1, true},
                                         CountdownCase{"Done", 15.0f, 0, true},
                                         CountdownCase{"PastTheEnd", 40.0f, 0, true}),
                         test::kCaseName);

}  // namespace
