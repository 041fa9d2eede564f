/*
 * Plays the bonus offer of the result screen through real clicks on the shipped panel, with the
 * account and share managers running on a fake clock. A test usually finishes a recording, opens
 * the panel, taps a button and then checks four outcomes: which callback ran and what it saw, the
 * dice balance, the share state, and the events written to the journal. OpenPanel must come before
 * the tap, since it notes the balance that later gains are measured against.
 */
#include "ui/UIShareBouncePlus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiAutomation.h"
#include "meta/InventoryManager.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/AnalyticsTransport.h"
#include "platform/share/PlatformShareManager.h"
#include "support/CaseName.h"
#include "support/GameTest.h"
#include "support/ScopedFakeWallClock.h"
#include "ui/UIManager.h"

namespace {

using ::test::PrintTo;
using wg::CurrencyType;
using wg::PlatformShareManager;

constexpr char kPanel[] = "ShareBouncePlus_Panel";
constexpr char kShareBtn[] = "ShareBouncePlus_Panel/Window/ShareBtn";
constexpr char kGiveUpBtn[] = "ShareBouncePlus_Panel/Window/GiveUpBtn";

// Events stay in the journal: no test reaches the analytics service.
struct NoNetwork final : wg::AnalyticsTransport {
    wg::HttpResult Post(const wg::HttpRequest&, eng::StopToken) override { return {}; }
};

// The result screen's bonus offer as the player meets it: the account and
// share managers with the shipped config, the panel manager, and the
// analytics journal in the save directory.
class UIShareBouncePlusTest : public test::GameTest {
protected:
    UIShareBouncePlusTest() {
        // Set before the managers start, so nothing reads another time. It is late in the evening,
        // and the count tests move on to the next morning to cross a day boundary.
        clock_->SetNowLocal({2026, 12, 23, 21, 0, 0});
        analytics_ = std::make_unique<wg::AnalyticsClient>(DataFile("events.jsonl"), std::make_unique<NoNetwork>());
        wg::RegisterGameComponents(runtime().components());
        StartGameWithShippedConfig();
        wg::UIManager::CreateIns();
    }

    PlatformShareManager& share() { return *PlatformShareManager::Instance(); }
    wg::UIManager& panels() { return *wg::UIManager::Instance(); }
    int Dice() { return wg::InventoryManager::Instance()->GetCurrencyCount(CurrencyType::RandomCoupon); }

    void FinishRecording() {
        // Starting and then stopping leaves a finished recording behind, which is what sharing
        // requires. Tests that skip this step have nothing to share.
        share().ManualRecordVideo();
        share().StopRecordVideo({}, {});
    }
    // Opened as the result screen opens it; loaded and popped open on return,
    // with the dice balance of that moment noted.
    void OpenPanel() {
        wg::UIShareBounce_UIData data;
        data.shareType = wg::ShareBounceType::VideoShare;
        data.shareCb = [this] { heard_.Add(Heard("share")); };
        data.giveUpShareCb = [this] { heard_.Add(Heard("giveUp")); };
        panels().OpenUI(kPanel, std::move(data));
        // Enough frames for the template to load and the opening animation to finish, so the
        // buttons can be clicked on return.
        Frames(20);
        // The callbacks above were built before this value was known, but they read the member
        // when they run and so use the fresh balance.
        dice_ = Dice();
    }
    // What a callback saw when it ran.
    std::string Heard(const std::string& name) {
        // Records the order of effects in one string: "share closed dice+10" means that the panel
        // was already closed and the ten dice already paid when the share callback ran.
        return name + (panels().HasUI(kPanel) ? " open" : " closed") + " dice+" + std::to_string(Dice() - dice_);
    }
    // "name properties" of every event reported so far.
    std::vector<std::string> Reported() {
        // The client is destroyed to get its queue written, so this belongs at the end of a test:
        // later events have no client to go through.
        analytics_.reset();  // journals what is still queued
        std::vector<std::string> events;
        for (const auto& event : wg::AnalyticsJournal(DataFile("events.jsonl")).Load())
            events.push_back(event.name + " " + event.properties);
        return events;
    }

    testsupport::ScopedFakeWallClock clock_{0, 8 * 3600};
    std::unique_ptr<wg::AnalyticsClient> analytics_;
    eng::ui::UiAutomation ui_;
    test::CallLog heard_;
    int dice_ = 0;  // the balance when the panel opened
};

TEST_F(UIShareBouncePlusTest, SharingTheRecordingClosesPaysTenDiceThenRunsTheShareCallback) {
    FinishRecording();
    OpenPanel();

    ASSERT_TRUE(ui_.Click(kShareBtn));

    EXPECT_EQ(heard_.Joined(), "share closed dice+10");
    EXPECT_EQ(Dice() - dice_, 10);
    Frames(1);  // the message loads
    EXPECT_EQ(ui_.TextOf("MessageBox_Panel/Box/Text"), "获得骰子x10");
    EXPECT_EQ(share().TodayShareVideoCount(), 1);
    // A successful share uses the recording up, so the same video cannot be shared for a second
    // reward. Giving up, by contrast, keeps it.
    EXPECT_FALSE(share().HasShareVideo());
    EXPECT_EQ(Reported(), std::vector<std::string>{R"(#sharefriend {"#sharetype":"Video","#desc":"结算一键分享"})"});
}

TEST_F(UIShareBouncePlusTest, WithoutAFinishedRecordingTheShareFailsAndPaysNothing) {
    OpenPanel();

    ASSERT_TRUE(ui_.Click(kShareBtn));
    // Gives a late close, payment or message time to show up before the checks that none of them
    // happened.
    Frames(20);

    EXPECT_TRUE(panels().HasUI(kPanel)) << "the player can still give up";
    EXPECT_EQ(Dice(), dice_);
    EXPECT_EQ(heard_.Joined(), "");
    EXPECT_FALSE(panels().HasUI(wg::kMessageBoxPanel));
    EXPECT_EQ(share().TodayShareVideoCount(), 0);
    EXPECT_EQ(Reported(), std::vector<std::string>{});
}

TEST_F(UIShareBouncePlusTest, GivingUpClosesAndKeepsTheRecordingForLater) {
    FinishRecording();
    OpenPanel();

    ASSERT_TRUE(ui_.Click(kGiveUpBtn));

    EXPECT_EQ(heard_.Joined(), "giveUp closed dice+0");
    EXPECT_TRUE(share().HasShareVideo());
    EXPECT_EQ(Reported(), std::vector<std::string>{});
}

struct SecondTapCase {
    const char* name;
    const char* first;
    const char* second;
    const char* heard;
    int diceGained;
    friend void PrintTo(const SecondTapCase& c, std::ostream* os) { *os << c.name; }
};

class SecondTapWhileClosing : public UIShareBouncePlusTest, public testing::WithParamInterface<SecondTapCase> {};

TEST_P(SecondTapWhileClosing, IsIgnoredSoOnlyTheFirstChoiceCounts) {
    FinishRecording();
    OpenPanel();

    ASSERT_TRUE(ui_.Click(GetParam().first));
    Frames(2);  // the close animation runs for 0.2 s
    // Two frames into the close the panel object still exists, so the refused click below is due
    // to the closing state and not to a missing button.
    ASSERT_NE(ui_.Find(kPanel), nullptr);
    EXPECT_FALSE(ui_.Click(GetParam().second)) << "a closing panel takes no taps";
    // Lets the close finish, so a second callback or payment that was merely delayed would still
    // be caught by the checks below.
    Frames(20);

    // The expected text holds one entry. A second choice that got through would add another
    // callback to it, and in the give-up case would also raise the balance by ten.
    EXPECT_EQ(heard_.Joined(), GetParam().heard);
    EXPECT_EQ(Dice() - dice_, GetParam().diceGained);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondTapWhileClosing,
    testing::Values(SecondTapCase{"GiveUpThenShare", kGiveUpBtn, kShareBtn, "giveUp closed dice+0", 0},
                    SecondTapCase{"ShareThenGiveUp", kShareBtn, kGiveUpBtn, "share closed dice+10", 10}),
    test::kCaseName);

struct CountCase {
    const char* name;
    int sharesYesterday;
    int sharesToday;
    const char* text;
    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class BonusCount : public UIShareBouncePlusTest, public testing::WithParamInterface<CountCase> {};

TEST_P(BonusCount, CountsTodaysVideoSharesDownFromFive) {
    // These shares are counted on the 23rd, before the clock moves to the 24th. With four
    // yesterday and one today the panel must show 5 - 1 = 4 left, because the earlier ones no
    // longer count.
    for (int i = 0; i < GetParam().sharesYesterday; ++i) share().AddShareVideoCount();
    clock_->SetNowLocal({2026, 12, 24, 9, 0, 0});
    for (int i = 0; i < GetParam().sharesToday; ++i) share().AddShareVideoCount();

    OpenPanel();

    EXPECT_EQ(ui_.TextOf("ShareBouncePlus_Panel/Window/CountText"), GetParam().text);
}

// The last case goes past the limit: seven shares would leave 5 - 7 = -2, and the text has to stop
// at 0.
INSTANTIATE_TEST_SUITE_P(Cases, BonusCount,
                         testing::Values(CountCase{"NoneYet", 0, 0, "奖励次数:5 / 5"},
                                         CountCase{"TwoToday", 0, 2, "奖励次数:3 / 5"},
                                         CountCase{"YesterdaysDoNotCount", 4, 1, "奖励次数:4 / 5"},
                                         CountCase{"MoreThanFiveReadAsNoneLeft", 0, 7, "奖励次数:0 / 5"}),
                         test::kCaseName);

}  // namespace
