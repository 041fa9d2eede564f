/*
 * Runs the ad facade over the desktop network with its simulated videos, and tests the worker that
 * gives the network's answers. A show goes from the manager to the network, the worker answers on
 * its own thread, and the next frame hands the answer to the caller. Playback moves only when a
 * test calls Advance or Close, so each step is followed by Settle.
 */
#include "platform/ads/DesktopRewardVideoNetwork.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/ads/AdsManager.h"
#include "platform/ads/CSJAds.h"
#include "support/TestSupport.h"

namespace {

// No answer delay: the tests wait for the worker to go idle instead of for time.
class DesktopRewardVideoNetworkTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        wg::AdIdConfig ids;
        ids.roomRewardVideoId = "900000001";
        wg::AdsManager::CreateIns(network_, ids);
    }

    // Lets the worker give what it was asked, then runs the frame that hands it over.
    void Settle() {
        // The order matters: a frame run before the worker is idle could find nothing to hand
        // over, and the answer would arrive one step late.
        network_->WaitUntilIdle();
        Frames(1);
    }

    // Shows the lobby placement and settles until the video is on screen.
    wg::SimulatedRewardVideo& ShowVideo() {
        wg::AdsManager::Instance()->ShowRewardVideo("", [this](bool result, int code) {
            answers_.Add((result ? "true/" : "false/") + std::to_string(code));
        });
        Settle();
        wg::SimulatedRewardVideo* video = network_->ActiveVideo();
        EXPECT_NE(video, nullptr);
        return *video;
    }

    std::shared_ptr<wg::DesktopRewardVideoNetwork> network_ =
        std::make_shared<wg::DesktopRewardVideoNetwork>(wg::DesktopAdOptions{
            std::chrono::milliseconds(0), wg::SimulatedVideoTiming{15.0f, 5.0f}});
    test::CallLog answers_;
};

TEST_F(DesktopRewardVideoNetworkTest, SittingThroughTheCountdownEarnsTheReward) {
    wg::SimulatedRewardVideo& video = ShowVideo();
    video.Advance(15.0f);
    Settle();
    // The full 15 seconds have played, yet the caller hears nothing until the video is closed.
    EXPECT_EQ(answers_.Joined(), "");
    EXPECT_TRUE(video.Close());
    Settle();
    EXPECT_EQ(answers_.Joined(), "true/0");
    EXPECT_EQ(network_->ActiveVideo(), nullptr);
}

TEST_F(DesktopRewardVideoNetworkTest, ClosingBeforeTheEndEarnsNothing) {
    wg::SimulatedRewardVideo& video = ShowVideo();
    // Stopping at 6 of 15 seconds is still a valid close, but it is answered false with code 0.
    video.Advance(6.0f);
    EXPECT_TRUE(video.Close());
    Settle();
    EXPECT_EQ(answers_.Joined(), "false/0");
}

TEST_F(DesktopRewardVideoNetworkTest, NextShowPlaysAFreshVideo) {
    wg::SimulatedRewardVideo& first = ShowVideo();
    first.Advance(15.0f);
    first.Close();
    Settle();
    wg::SimulatedRewardVideo& second = ShowVideo();
    // A video reused from the first show would still hold its reward and have no seconds left.
    EXPECT_FALSE(second.rewardGranted());
    EXPECT_EQ(second.remainingWholeSeconds(), 15);
}

TEST(AdAnswerWorker, GivesAnswersInOrderOnItsOwnThread) {
    wg::AdAnswerWorker worker(std::chrono::milliseconds(0));
    std::vector<std::string> given;
    std::thread::id answerThread;
    for (const char* answer : {"a", "b", "c"}) {
        // The loop variable is copied because it changes before the worker runs; the references
        // are read only after WaitUntilIdle.
        worker.Post([&, answer] {
            given.emplace_back(answer);
            answerThread = std::this_thread::get_id();
        });
    }
    worker.WaitUntilIdle();
    EXPECT_EQ(given, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_NE(answerThread, std::this_thread::get_id());
}

TEST(AdAnswerWorker, StopDropsAnswersNotYetDueAndRefusesNewOnes) {
    // With an hour's delay the first answer cannot be due before Stop, and WaitUntilIdle must not
    // sit that hour out.
    wg::AdAnswerWorker worker(std::chrono::hours(1));
    bool given = false;
    worker.Post([&] { given = true; });
    worker.Stop();
    worker.Post([&] { given = true; });
    worker.WaitUntilIdle();
    EXPECT_FALSE(given);
}

}  // namespace
