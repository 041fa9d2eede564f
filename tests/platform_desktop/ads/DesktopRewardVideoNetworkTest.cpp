/*
 * Drives a simulated reward ad from the request to the caller's answer, through the ads manager,
 * the network, its worker thread and the overlay. ShowVideo asks the manager for an ad; the
 * network answers on the worker, and a following frame brings the answer to the overlay. A close
 * sends its result back by the same two steps, so the tests settle again before they read the log
 * in answers_. The last two tests use no fixture and check the answer worker alone.
 */
#include "platform_desktop/ads/DesktopRewardVideoNetwork.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAutomation.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/CSJAds.h"
#include "platform_desktop/ads/RewardVideoOverlay.h"
#include "support/TestSupport.h"

namespace {

// Frames of the fixed 1/60 s step.
constexpr int kPastTheCountdown = 70;
// At 1/60 s a frame, 40 frames are about 0.67 s, between the close button at 0.5 s and the end at
// 1 s, while 70 frames are about 1.17 s. Both leave room for the extra frame that Settle runs.
constexpr int kPastTheCloseButton = 40;

// No answer delay: the tests wait for the worker to go idle instead of for time.
// A one-second video whose close button shows after half a second.
class DesktopRewardVideoNetworkTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        wg::AdIdConfig ids;
        ids.roomRewardVideoId = "900000001";
        wg::AdsManager::CreateIns(network_, ids);
        overlay_ = &wg::RewardVideoOverlay::Create(runtime().scenes().persistent(), network_);
    }

    // Lets the worker give what it was asked, then runs the frame that hands it over.
    void Settle() {
        // The wait has to come before the frame: a frame run while the worker is still busy could
        // find nothing to hand over.
        network_->WaitUntilIdle();
        Frames(1);
    }

    // Shows the lobby placement and settles until the overlay shows the video.
    void ShowVideo() {
        wg::AdsManager::Instance()->ShowRewardVideo(
            "", [this](bool result, int code) { answers_.Add((result ? "true/" : "false/") + std::to_string(code)); });
        Settle();
        ASSERT_NE(overlay_->video(), nullptr);
    }

    std::shared_ptr<wg::DesktopRewardVideoNetwork> network_ = std::make_shared<wg::DesktopRewardVideoNetwork>(
        wg::DesktopAdOptions{std::chrono::milliseconds(0), wg::SimulatedVideoTiming{1.0f, 0.5f}});
    wg::RewardVideoOverlay* overlay_ = nullptr;
    test::CallLog answers_;
};

TEST_F(DesktopRewardVideoNetworkTest, SittingThroughTheCountdownEarnsTheReward) {
    ShowVideo();
    Frames(kPastTheCountdown);
    // Settling here gives the check below its meaning, because an answer sent at the end of the
    // countdown would have reached the log by now. The caller must hear nothing until the close.
    Settle();
    EXPECT_EQ(answers_.Joined(), "");
    EXPECT_TRUE(overlay_->TapClose());
    Settle();
    EXPECT_EQ(answers_.Joined(), "true/0");
    EXPECT_EQ(overlay_->video(), nullptr);
}

TEST_F(DesktopRewardVideoNetworkTest, ClosingBeforeTheEndEarnsNothing) {
    ShowVideo();
    Frames(kPastTheCloseButton);
    EXPECT_TRUE(overlay_->TapClose());
    Settle();
    EXPECT_EQ(answers_.Joined(), "false/0");
}

// At double speed 40 frames are 0.67 s of real time but 1.33 s of game time, so a countdown on
// game time would already have granted the reward. At speed zero the remaining 30 frames add no
// game time, yet the real second still runs out.
TEST_F(DesktopRewardVideoNetworkTest, CountdownRunsOnRealTimeWhateverTheGameSpeed) {
    runtime().time().SetTimeScale(2.0f);
    ShowVideo();
    Frames(kPastTheCloseButton);
    EXPECT_FALSE(overlay_->video()->rewardGranted());
    runtime().time().SetTimeScale(0.0f);
    Frames(kPastTheCountdown - kPastTheCloseButton);
    EXPECT_TRUE(overlay_->video()->rewardGranted());
}

TEST_F(DesktopRewardVideoNetworkTest, NextShowPlaysAFreshVideo) {
    ShowVideo();
    Frames(kPastTheCountdown);
    overlay_->TapClose();
    Settle();
    ShowVideo();
    EXPECT_FALSE(overlay_->video()->rewardGranted());
    // At most a frame or so of the new second has gone, and a started second counts as whole, so
    // the label is back at 1 instead of staying at the 0 of the finished video.
    EXPECT_EQ(overlay_->video()->remainingWholeSeconds(), 1);
}

// Through the player's input path: the overlay's close button, tapped.
TEST_F(DesktopRewardVideoNetworkTest, TwoVideosInARowEachAnswerTheirCallerThroughTheCloseButton) {
    const std::string close(wg::RewardVideoOverlay::kCloseButtonPath);
    eng::ui::UiAutomation ui;
    ShowVideo();
    EXPECT_FALSE(ui.IsVisible(close)) << "no close button before the video may be closed";
    EXPECT_TRUE(ui.TextOf("Screen/CountdownBox/Countdown")->find("秒后获得奖励") != std::string::npos);
    Frames(kPastTheCountdown);
    EXPECT_EQ(ui.TextOf("Screen/CountdownBox/Countdown"), "已获得奖励，可关闭广告");
    ASSERT_TRUE(ui.Click(close));
    Settle();
    EXPECT_EQ(answers_.Joined(), "true/0");
    EXPECT_FALSE(ui.IsVisible("Screen"));

    ShowVideo();
    Frames(kPastTheCloseButton);
    EXPECT_TRUE(ui.IsVisible("Screen/EarlyCloseHint"));
    ASSERT_TRUE(ui.Click(close));
    Settle();
    // The log holds one entry for each show, in order: the first caller is not answered again by
    // the second video's close.
    EXPECT_EQ(answers_.Joined(), "true/0 false/0");
    EXPECT_EQ(overlay_->video(), nullptr);
}

// The panel's button fills its canvas, so whether a click reaches it depends on what lies above.
// The final count of 1 shows that the refused click did not run the handler either.
TEST_F(DesktopRewardVideoNetworkTest, OverlayCoversThePanelsWhileTheVideoPlays) {
    eng::GameObject& panels = scene().CreateObject("Panels");
    panels.AddComponent<eng::ui::Canvas>().SetSortingOrder(200);
    eng::ui::RectTransform& button = eng::ui::CreateElement(panels, "Button");
    button.SetStretch();
    button.gameObject().AddComponent<eng::ui::Image>();
    int clicks = 0;
    const eng::Subscription link =
        button.gameObject().AddComponent<eng::ui::Button>().onClick().Subscribe([&] { ++clicks; });
    eng::ui::UiAutomation ui(&panels);

    ShowVideo();
    EXPECT_FALSE(ui.Click("Button"));
    Frames(kPastTheCountdown);
    ASSERT_TRUE(eng::ui::UiAutomation().Click(wg::RewardVideoOverlay::kCloseButtonPath));
    Frames(1);
    EXPECT_TRUE(ui.Click("Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopRewardVideoNetworkTest, AnswersComeFromAWorkerThread) {
    std::vector<std::thread::id> givenOn;
    network_->Init("5000001", [&givenOn](bool, const std::string&) { givenOn.push_back(std::this_thread::get_id()); });
    // The callback writes the vector from the worker without a lock, so the test may read it only
    // after this wait.
    network_->WaitUntilIdle();
    ASSERT_EQ(givenOn.size(), 1u);
    EXPECT_NE(givenOn.front(), std::this_thread::get_id());
}

TEST(AdAnswerWorker, GivesAnswersInOrderOnItsOwnThread) {
    wg::AdAnswerWorker worker(std::chrono::milliseconds(0));
    std::vector<std::string> given;
    std::thread::id answerThread;
    for (const char* answer : {"a", "b", "c"}) {
        // The text pointer is captured by value because the loop variable is gone by the time the
        // worker may run the answer. The other captures are locals that outlive the wait below.
        worker.Post([&, answer] {
            given.emplace_back(answer);
            answerThread = std::this_thread::get_id();
        });
    }
    worker.WaitUntilIdle();
    EXPECT_EQ(given, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_NE(answerThread, std::this_thread::get_id());
}

// With a delay of an hour the first answer cannot fall due during the test. The wait after Stop
// must still return at once, although one answer was dropped and another was refused.
TEST(AdAnswerWorker, StopDropsAnswersNotYetDueAndRefusesNewOnes) {
    wg::AdAnswerWorker worker(std::chrono::hours(1));
    bool given = false;
    worker.Post([&] { given = true; });
    worker.Stop();
    worker.Post([&] { given = true; });
    worker.WaitUntilIdle();
    EXPECT_FALSE(given);
}

}  // namespace
