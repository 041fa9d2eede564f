/*
 * Tests sharing by message and by recorded video, together with the daily counts both leave
 * behind. Message shares end in a recording share sheet that keeps each text, and a fake wall
 * clock decides which day a share belongs to. The recording tests follow the state changes between
 * automatic, manual and idle. A last fixture starts the game without replacing the landing page,
 * to check the deployment's own settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "platform/share/PlatformShareManager.h"
#include "support/GameTest.h"
#include "support/ScopedFakeWallClock.h"

namespace {

using wg::PlatformShareManager;

// The manager takes ownership of the share sheet, so the texts go to a vector that the test holds
// and can still read.
struct RecordingShare final : wg::INativeShare {
    std::vector<std::string>* texts;
    explicit RecordingShare(std::vector<std::string>* out) : texts(out) {}
    void ShareUrl(const std::string& text) override { texts->push_back(text); }
};

class PlatformShareManagerTest : public test::GameTest {
protected:
    PlatformShareManagerTest() {
        // The fake clock is a member, so it is in place before this body runs; the date is set
        // before the game starts and reads it.
        clock_->SetNowLocal({2026, 12, 23, 22, 0, 0});
        StartGameWithShippedConfig();
        share().SetNativeShare(std::make_unique<RecordingShare>(&shared_));
        share().SetLandingPageUrl("https://example.invalid/play");
    }
    PlatformShareManager& share() { return *PlatformShareManager::Instance(); }

    testsupport::ScopedFakeWallClock clock_{0, 8 * 3600};
    std::vector<std::string> shared_;
};

TEST_F(PlatformShareManagerTest, MessageSharePaysAtOnceThenHandsTheFixedTextToTheShareSheet) {
    std::vector<std::string> order;
    // The success callback notes how many texts had been shared when it ran, so "paid:0" proves
    // that the reward came before the hand-over.
    share().ShareMsgByTemplateId(
        "abcdefghij12345678", [&] { order.push_back("paid:" + std::to_string(shared_.size())); },
        [&] { order.push_back("fail"); }, [&] { order.push_back("cancel"); });
    EXPECT_EQ(order, std::vector<std::string>{"paid:0"}) << "the reward never waits for the share sheet";
    ASSERT_EQ(shared_.size(), 1u);
    EXPECT_EQ(shared_[0], "【荒原守卫】不响玩辣，5分钟都撑不住 https://example.invalid/play 点击链接开始游戏");
    EXPECT_EQ(share().TodayShareCount(), 1);
}

TEST_F(PlatformShareManagerTest, SharesOfYesterdayDoNotCountAfterLocalMidnight) {
    share().ShareMsgByTemplateId("", {}, {}, {});
    share().ShareMsgByTemplateId("", {}, {}, {});
    // Two shares at 22:00 on the 23rd and one just after midnight must leave 1, not 3, in the
    // stored data itself.
    clock_->SetNowLocal({2026, 12, 24, 0, 0, 1});
    share().ShareMsgByTemplateId("", {}, {}, {});
    EXPECT_EQ(share().storeData().shareCount, 1);
}

TEST_F(PlatformShareManagerTest, OneRecordingSharesOnce) {
    int successes = 0;
    int failures = 0;
    share().ManualRecordVideo();
    share().StopRecordVideo({}, {});
    share().ShareVideo([&] { ++successes; }, [&] { ++failures; }, {});
    // The first share used up the recording, so this one fails and adds nothing to the count.
    share().ShareVideo([&] { ++successes; }, [&] { ++failures; }, {});
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(share().TodayShareVideoCount(), 1);
}

TEST_F(PlatformShareManagerTest, RecordingStateMachine) {
    int changes = 0;
    wg::CustomEvent<>& channel = PlatformShareManager::RecordStateChange();
    eng::Subscription listening = channel.Subscribe([&] { ++changes; });

    share().AutoRecordVideo();
    EXPECT_FALSE(share().InManualRecordVideo());
    share().ManualRecordVideo();  // stops the automatic one, starts a manual one
    EXPECT_TRUE(share().InManualRecordVideo());
    // One change for the automatic start, one for its stop and one for the manual start.
    EXPECT_EQ(changes, 3);
    share().ManualRecordVideo();
    EXPECT_EQ(changes, 3) << "a manual recording already runs: nothing changes";
    EXPECT_FALSE(share().HasShareVideo()) << "starting a recording discards the unshared one";
    share().StopRecordVideo({}, {});
    EXPECT_TRUE(share().HasShareVideo());
    share().StopRecordVideo({}, {});
    EXPECT_EQ(changes, 4) << "stopping when idle does nothing";
    listening.End();
}

TEST_F(PlatformShareManagerTest, CountsAreWrittenAtTheEndOfTheFrameAndSurviveARestart) {
    share().ShareMsgByTemplateId("", {}, {}, {});
    // The counts are written when the frame ends; without this frame the restart would have
    // nothing to read.
    Frames(1);
    // Assigning the new runtime directly would build it while the old one still exists, so the old
    // one is destroyed first.
    runtime_.reset();
    runtime_ = std::make_unique<eng::Runtime>(eng::RuntimeOptions{});
    StartGame();
    EXPECT_EQ(share().TodayShareCount(), 1);
}

// As launched, before any test double replaces the share sheet's settings.
class PlatformShareManagerStartTest : public test::GameTest {};

TEST_F(PlatformShareManagerStartTest, MessageSharesLeadToTheDeploymentsLandingPage) {
    StartGame();
    std::vector<std::string> shared;
    auto& share = *PlatformShareManager::Instance();
    share.SetNativeShare(std::make_unique<RecordingShare>(&shared));
    // The expected texts come from the shipped deployment, so its landing page and template ids
    // can change without an edit here.
    const wg::ShareDeployment shipped = wg::LoadShareDeployment(runtime().assets());

    share.ShareMsgByTemplateId(share.templateIds().shareHero, {}, {}, {});

    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0], "【荒原守卫】不响玩辣，5分钟都撑不住 " + shipped.landingPageUrl + " 点击链接开始游戏");
    EXPECT_EQ(share.templateIds().shareHero, shipped.templateIds.shareHero);
    EXPECT_EQ(share.templateIds().shareFriend, shipped.templateIds.shareFriend);
}

}  // namespace
