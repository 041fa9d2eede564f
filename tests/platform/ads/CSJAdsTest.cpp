/*
 * Tests the ad slot that holds at most one loaded ad and answers the callers who load or show it.
 * A show without a cached ad first starts a load or joins the one under way; the load's answer
 * arrives with the next frame, and the playback notices follow one frame later. Held answers let a
 * test place further calls between those steps. The expected strings record who was answered, with
 * what and in which order, so they also show that nobody is answered twice.
 */
#include "platform/ads/CSJAds.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/ads/AdsFixture.h"
#include "support/CaseName.h"

namespace {

using test::AdNotice;
using test::LoadAnswer;
using ::test::PrintTo;
using test::ShowAnswer;

class CSJAdsTest : public test::AdsTest {};

TEST_F(CSJAdsTest, LoadsRequestedDuringAnOutstandingLoadShareItAndAllHearItsAnswer) {
    // Holding the answer keeps the load outstanding, so the second call has to join it instead of
    // sending a request of its own.
    network().ScriptLoad(LoadAnswer{}.Held());
    ads().LoadRewardVideo("900000001", Answer("a"));
    ads().LoadRewardVideo("900000001", Answer("b"));
    network().ReleaseHeld();
    Frames(1);
    EXPECT_EQ(network().loadRequests().size(), 1u);
    EXPECT_EQ(answers(), "a=true/0 b=true/0");
    EXPECT_TRUE(ads().HasRewardVideo());
}

TEST_F(CSJAdsTest, TwoShowsDuringOneLoadShowOneAdAndTurnTheSecondAwayWithNoReward) {
    network().ScriptLoad(LoadAnswer{}.Held());
    ads().ShowRewardVideo("900000001", Answer("first"));
    ads().ShowRewardVideo("900000001", Answer("second"));
    network().ReleaseHeld();
    Frames(1);
    EXPECT_EQ(answers(), "second=false/0");
    // The first caller took the ad when the load arrived, but its answer needs this further frame
    // for the playback.
    Frames(1);
    EXPECT_EQ(network().loadRequests().size(), 1u);
    EXPECT_EQ(network().showCount(), 1);
    EXPECT_EQ(answers(), "second=false/0 first=true/0");
}

TEST_F(CSJAdsTest, ShowWhileAnAdIsOnScreenIsAnsweredNoRewardAtOnceAndShowsNothing) {
    network().ScriptShow(ShowAnswer::Rewarded().Held());
    ads().ShowRewardVideo("900000001", Answer("watching"));
    Frames(1);
    ads().ShowRewardVideo("900000001", Answer("impatient"));
    // No frame has run since the call, so the refusal was given directly and not queued.
    EXPECT_EQ(answers(), "impatient=false/0");
    network().ReleaseHeld();
    Frames(1);
    EXPECT_EQ(network().showCount(), 1);
    EXPECT_EQ(answers(), "impatient=false/0 watching=true/0");
}

TEST_F(CSJAdsTest, CachedAdAnswersALoadAtOnceAndIsTheOneShownNext) {
    ads().LoadRewardVideo("900000001", Answer("preload"));
    Frames(1);
    ads().LoadRewardVideo("900000001", Answer("again"));
    // The second load is answered before another frame runs, because the ad is already cached.
    EXPECT_EQ(answers(), "preload=true/0 again=true/0");
    ads().ShowRewardVideo("900000001", Answer("show"));
    // One frame is enough here: the cached ad needs no load, so the single request made by the
    // preload still stands.
    Frames(1);
    EXPECT_EQ(network().loadRequests().size(), 1u);
    EXPECT_EQ(answers(), "preload=true/0 again=true/0 show=true/0");
}

TEST_F(CSJAdsTest, LoadRequestCarriesTheCodeIdAndTheDeploymentRequestSettings) {
    ads().LoadRewardVideo("900000002", nullptr);
    // The request leaves during the call itself, so no frame is needed, and a null callback is
    // accepted.
    ASSERT_EQ(network().loadRequests().size(), 1u);
    const wg::RewardVideoRequest& request = network().loadRequests().front();
    EXPECT_EQ(request.codeId, "900000002");
    EXPECT_TRUE(request.supportDeepLink);
    EXPECT_EQ(request.imageAcceptedWidth, 1080);
    EXPECT_EQ(request.imageAcceptedHeight, 1920);
    EXPECT_EQ(request.userId, "user123");
    EXPECT_EQ(request.mediaExtra, "media_extra");
    EXPECT_EQ(request.orientation, wg::AdOrientation::Vertical);
}

TEST_F(CSJAdsTest, LoadErrorGivesEveryWaiterTheNetworkCodeAndTheNextRequestStartsAfresh) {
    network().ScriptLoad(LoadAnswer::Error(40018, "code id not found").Held());
    ads().ShowRewardVideo("900000001", Answer("show"));
    ads().LoadRewardVideo("900000001", Answer("load"));
    network().ReleaseHeld();
    Frames(1);
    // A waiting show receives the network's own code just like a load, and code 0 is kept for
    // views that end without a reward.
    EXPECT_EQ(answers(), "show=false/40018 load=false/40018");
    EXPECT_TRUE(log_.Contains("OnRewardError: code id not found"));
    EXPECT_FALSE(ads().HasRewardVideo());

    ads().ShowRewardVideo("900000001", Answer("retry"));
    // The scripted error covered one load only. The retry sends a second request and needs one
    // frame for the load and one for the playback.
    Frames(2);
    EXPECT_EQ(network().loadRequests().size(), 2u);
    EXPECT_EQ(answers(), "show=false/40018 load=false/40018 retry=true/0");
}

TEST_F(CSJAdsTest, EmptyCodeIdIsAnsweredNoRewardWithoutARequest) {
    ads().LoadRewardVideo("", Answer("load"));
    ads().ShowRewardVideo("", Answer("show"));
    EXPECT_EQ(answers(), "load=false/0 show=false/0");
    EXPECT_TRUE(network().loadRequests().empty());
    // One message for each of the two calls, load and show.
    EXPECT_EQ(log_.Count("广告位 id 为空，未加载广告"), 2);
}

// The notices are what the network reports during one playback, in that order; the answer is all
// that the viewer may hear of it.
struct CloseCase {
    const char* name;
    std::vector<AdNotice> notices;
    const char* answer;
    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class CloseResult : public test::AdsTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseResult, AnswersTheViewerOnceAndTheAdIsNotShownAgain) {
    network().ScriptShow(ShowAnswer{GetParam().notices});
    ads().ShowRewardVideo("900000001", Answer("viewer"));
    Frames(2);
    EXPECT_EQ(answers(), GetParam().answer);
    EXPECT_FALSE(ads().HasRewardVideo());

    ads().ShowRewardVideo("900000001", nullptr);
    Frames(1);
    // The used ad is gone whatever way it ended, so the second show had to load again before it
    // could play.
    EXPECT_EQ(network().loadRequests().size(), 2u);
    EXPECT_EQ(network().showCount(), 2);
}

// A reward counts only if it was verified and the ad was then closed without an error. In the last
// case the video error after a verified reward already answers false, and the close that follows
// must not answer again.
INSTANTIATE_TEST_SUITE_P(
    CSJAds, CloseResult,
    testing::Values(
        CloseCase{"ClosedAfterVerifiedReward",
                  {AdNotice::Show, AdNotice::Complete, AdNotice::Verify, AdNotice::Close},
                  "viewer=true/0"},
        CloseCase{"ClosedBeforeVerification", {AdNotice::Show, AdNotice::Skip, AdNotice::Close}, "viewer=false/0"},
        CloseCase{"NetworkRefusedTheReward",
                  {AdNotice::Show, AdNotice::Complete, AdNotice::VerifyRefused, AdNotice::Close},
                  "viewer=false/0"},
        CloseCase{"VideoError", {AdNotice::Show, AdNotice::VideoError}, "viewer=false/0"},
        CloseCase{"VideoErrorThenClose",
                  {AdNotice::Show, AdNotice::Complete, AdNotice::Verify, AdNotice::VideoError, AdNotice::Close},
                  "viewer=false/0"}),
    test::kCaseName);

TEST_F(CSJAdsTest, LateCloseOfAFailedAdLeavesTheNextAdAndItsViewerAlone) {
    // Hold stops the notices until ReleaseHeld, so the failed ad still owes its close after its
    // viewer has been answered.
    network().ScriptShow(ShowAnswer{{AdNotice::Show, AdNotice::VideoError, AdNotice::Hold, AdNotice::Close}});
    ads().ShowRewardVideo("900000001", Answer("failed"));
    Frames(2);
    network().ScriptShow(
        ShowAnswer{{AdNotice::Show, AdNotice::Hold, AdNotice::Complete, AdNotice::Verify, AdNotice::Close}});
    ads().ShowRewardVideo("900000001", Answer("next"));
    Frames(2);
    ASSERT_EQ(network().showCount(), 2);
    // The failed ad's close arrives while the next ad is on screen.
    network().ReleaseHeld();
    Frames(1);
    // If the late close were taken for the ad on screen, "next" would be answered false before its
    // own verification arrived.
    EXPECT_EQ(answers(), "failed=false/0 next=true/0");
}

TEST_F(CSJAdsTest, LoadAndPlaybackNoticesAreLoggedInTheOrderTheNetworkGaveThem) {
    network().ScriptShow(ShowAnswer{
        {AdNotice::Show, AdNotice::BarClick, AdNotice::Skip, AdNotice::Complete, AdNotice::Verify, AdNotice::Close}});
    ads().ShowRewardVideo("900000001", nullptr);
    // Drops what start-up and the request itself logged, so that the comparison below covers only
    // the notices of the two frames.
    log_.Clear();
    Frames(2);
    EXPECT_EQ(log_.Messages(),
              (std::vector<std::string>{"OnRewardVideoAdLoad", "OnRewardVideoCached", "rewardVideoAd show",
                                        "rewardVideoAd bar click", "rewardVideoAd skip", "rewardVideoAd complete",
                                        "rewardVideoAd verify:true amount:1 name:金币", "rewardVideoAd close"}));
}

TEST_F(CSJAdsTest, NetworkAnswersGivenOnOtherThreadsReachCallersOnTheMainThreadNextFrameInOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> callerThreads;
    network().ScriptLoad(LoadAnswer{}.Held());
    for (const char* caller : {"a", "b", "c"}) {
        ads().LoadRewardVideo("900000001", [&, caller = std::string(caller)](bool, int) {
            answers_.Add(caller);
            callerThreads.push_back(std::this_thread::get_id());
        });
    }
    network().ReleaseHeld();
    // The network has answered by now, on another thread, but no caller may hear of it before the
    // frame runs.
    EXPECT_EQ(answers(), "");
    Frames(1);
    EXPECT_EQ(answers(), "a b c");
    EXPECT_EQ(callerThreads, std::vector<std::thread::id>(3, mainThread));
    // Without this check the loop below would pass even if no answering thread had been recorded.
    ASSERT_FALSE(network().answerThreads().empty());
    for (const std::thread::id thread : network().answerThreads()) EXPECT_NE(thread, mainThread);
}

TEST_F(CSJAdsTest, EveryCallerIsAnsweredExactlyOnce) {
    network().ScriptLoad(LoadAnswer::Error(-2, "network").Held());
    ads().ShowRewardVideo("900000001", Answer("failedShow"));
    ads().LoadRewardVideo("900000001", Answer("failedLoad"));
    network().ReleaseHeld();
    Frames(1);
    ads().ShowRewardVideo("900000001", Answer("watched"));
    ads().ShowRewardVideo("900000001", Answer("turnedAway"));
    ads().LoadRewardVideo("900000001", Answer("preload"));
    // The load started for "watched" is still outstanding, so this call waits for it too, in spite
    // of its empty code id. That is why its answer comes after the one for "preload", and
    // "watched" comes last because its ad must play first.
    ads().ShowRewardVideo("", Answer("noCodeId"));
    Frames(10);
    EXPECT_EQ(answers(),
              "failedShow=false/-2 failedLoad=false/-2 turnedAway=false/0 preload=true/0 "
              "noCodeId=false/0 watched=true/0");
}

TEST_F(CSJAdsTest, DestroyedSlotStopsTheNetworkAndDropsAnswersStillOnTheirWay) {
    ads().ShowRewardVideo("900000001", Answer("viewer"));
    eng::Destroy(ads().gameObject());
    // Destroy only marks the object; the flush completes it before a frame can deliver the load
    // that is still on its way.
    runtime().FlushDestroyed();
    Frames(2);
    EXPECT_TRUE(network().shutDown());
    // The viewer is never answered once the slot is gone.
    EXPECT_EQ(answers(), "");
    EXPECT_EQ(network().showCount(), 0);
}

}  // namespace
