// The end of a shipped battle as the player meets it: the game-over panel
// with its one ad revive, and the result panel with its totals, damage table,
// ad-doubled payout and the share of the run's recording, driven by taps on
// their buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattlePanelNames.h"
#include "framework/IPanelOpener.h"
#include "meta/CommonDataManager.h"
#include "meta/InventoryManager.h"
#include "meta/TaskManager.h"
#include "meta/UIShareBounceData.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/AnalyticsTransport.h"
#include "platform/share/PlatformShareManager.h"
#include "support/CaseName.h"
#include "support/CountingSceneFlow.h"
#include "support/ScopedFakeWallClock.h"
#include "ui/TranslationManager.h"
#include "ui/battle/BattlePanelFixture.h"
#include "ui/battle/UIResult.h"

namespace test {
namespace {

using wg::CurrencyType;

// Node paths for the UI driver: the panel's name first, then the nodes below it. The paths repeat
// the node names of the shipped templates, so renaming a node there means changing them here.
constexpr char kReliveBtn[] = "GameOver_Panel/Window/ReliveBtn";
constexpr char kConfirmBtn[] = "GameOver_Panel/Window/ConfirmBtn";
constexpr char kWatchAdBtn[] = "Result_Panel/Window/WatchAdBtn";
constexpr char kRecordShareBtn[] = "Result_Panel/Window/RecordShareBtn";

// Takes a run to its end in stages. GameOver leaves the game-over panel open, ToResult confirms
// it, and ToSettledResult waits until the result takes taps; each later stage calls the one
// before. A failed ASSERT inside a helper returns from that helper, not from the test that called
// it.
class BattleEndPanelsTest : public BattlePanelTest {
protected:
    void SetUp() override {
        BattlePanelTest::SetUp();
        // The cross-fade from the game over to the result, as the game has it.
        wg::TranslationManager::CreateIns(scene().CreateObject("GameEntry"));
        // Comes after the base SetUp, since entering taps the start panels away and so needs the
        // panel manager installed.
        EnterBattle();
    }

    // These three read the account, not the run. Tests take a value before an action and compare
    // the difference, so what the account starts with does not matter.
    int Coins() { return wg::InventoryManager::Instance()->GetCurrencyCount(CurrencyType::Coin); }
    int Fragments() { return wg::InventoryManager::Instance()->GetCurrencyCount(CurrencyType::Fragment); }
    int BattleCount() { return wg::CommonDataManager::Instance()->GetCommonData().battleCount; }

    // The hero down and the game-over panel popped open, as the death check leaves it.
    void GameOver() {
        // A full MaxHp is taken off, so the hero is down whatever health was left. Pausing and
        // opening the panel by hand goes round OnDead, and with it the super revive that a normal
        // death offers first.
        hero().DecHp(hero().MaxHp());
        battle().PauseBattle();
        wg::Panels::OpenUI(wg::kGameOverPanel);
        Frames(30);
        ASSERT_TRUE(panels().HasUI(wg::kGameOverPanel));
    }
    // Confirming ends the run and pays it, so account counts taken after this call already include
    // the run's payout.
    void ToResult() {
        GameOver();
        ASSERT_TRUE(ui_.Click(kConfirmBtn));
        Frames(30);
        ASSERT_TRUE(panels().HasUI(wg::kResultPanel));
    }
    // The result up and its 2 s cross-fade over: from then on it takes taps.
    void ToSettledResult() {
        ToResult();
        // Half a second over the fade. On a day with fewer than two video shares the bonus panel
        // opens in this time and covers the result, so a test that taps the result has to give the
        // bonus up first.
        PlaySeconds(2.5f);
    }
};

// The three cases share one battle, with the flags set before each opening because the panel is
// checked as it opens. The last case also shows that a victory still offers an unused revive.
TEST_F(BattleEndPanelsTest, GameOverShowsVictoryOrDefeatAndTheReviveOnlyWhileUnused) {
    struct Case {
        bool killFinalBoss;
        bool reviveUsed;
    };
    // The boss kill stays recorded for the run: it comes last.
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        if (c.killFinalBoss) battle().RecordKillFinalBoss();
        battle().SetHasWatchAdRelive(c.reviveUsed);
        GameOver();
        EXPECT_EQ(ui_.IsVisible("GameOver_Panel/Window/Victory"), c.killFinalBoss);
        EXPECT_EQ(ui_.IsVisible("GameOver_Panel/Window/Defeat"), !c.killFinalBoss);
        EXPECT_EQ(ui_.IsVisible(kReliveBtn), !c.reviveUsed);
        // Closed through the manager rather than with the confirm button, so the run does not end
        // and the next case can open the panel again.
        panels().CloseUI(wg::kGameOverPanel);
        Frames(30);
    }
}

// The panel displays the account's progress without letting the player collect it. A Click that
// returns false means that the node took no tap, and the task staying Complete means that its
// reward was not handed out.
TEST_F(BattleEndPanelsTest, TheCumulativeRewardBarsShowTheAccountsMilestonesButClaimNothing) {
    wg::TaskManager& tasks = *wg::TaskManager::Instance();
    tasks.RecordTask(wg::TaskCondition::EnemyCount, 1000);  // the first kill milestone reached
    GameOver();

    const std::string milestone = "GameOver_Panel/Window/Cumulative/KillBar/Items/Task_4/";
    EXPECT_TRUE(ui_.IsVisible(milestone + "Ready")) << "the reward that waits in the lobby";
    EXPECT_FALSE(ui_.Click(milestone + "Btn"));
    EXPECT_FALSE(ui_.Click(milestone + "Ready"));
    EXPECT_FALSE(ui_.Click(milestone + "Reward"));
    Frames(30);
    EXPECT_EQ(tasks.GetTaskData("4")->state, wg::TaskState::Complete) << "still to claim";
    // No survival progress was recorded, so this bar's milestone is still locked while the kill
    // milestone is ready.
    EXPECT_TRUE(ui_.IsVisible("GameOver_Panel/Window/Cumulative/SurviveBar/Items/Task_27/Locked"));
    EXPECT_EQ(ui_.TextOf("GameOver_Panel/Window/Cumulative/KillBar/Title"), "累计击败20000只怪物（1000/20000）");
}

// Confirm is tapped while the revive is still waiting for its video. The return value of that tap
// is left unchecked, since the outcome is what counts: the hero is back at full health and no
// result panel came up.
TEST_F(BattleEndPanelsTest, AWatchedReviveRestoresTheHeroOnceAndTheNextGameOverOffersNone) {
    GameOver();

    ASSERT_TRUE(ui_.Click(kReliveBtn));
    ui_.Click(kConfirmBtn);  // while the video plays: its answer decides
    Frames(30);

    EXPECT_FALSE(panels().HasUI(wg::kGameOverPanel));
    EXPECT_EQ(hero().Hp(), hero().MaxHp());
    EXPECT_TRUE(battle().IsInPlay());
    EXPECT_TRUE(battle().HasWatchAdRelive());
    EXPECT_FALSE(panels().HasUI(wg::kResultPanel)) << "the run was not ended";

    GameOver();
    // The used revive stays recorded for the run, so a second death in it finds the button hidden.
    EXPECT_FALSE(ui_.IsVisible(kReliveBtn));
}

TEST_F(BattleEndPanelsTest, AReviveWhoseVideoIsNotWatchedToTheEndRevivesNothing) {
    // Scripted before the revive is tapped, because that tap starts the show which takes this
    // answer.
    network_->ScriptShow(ShowAnswer::ClosedBeforeVerify());
    GameOver();

    ASSERT_TRUE(ui_.Click(kReliveBtn));
    Frames(30);

    EXPECT_TRUE(panels().HasUI(wg::kGameOverPanel));
    EXPECT_EQ(hero().Hp(), 0);
    // An unfinished video does not use up the run's revive.
    EXPECT_FALSE(battle().HasWatchAdRelive());
}

TEST_F(BattleEndPanelsTest, ConfirmEndsTheRunPayingItOnceAndTheResultShowsTheTotals) {
    battle().AddCoin(40);
    battle().AddHeroFragment();
    // The baselines are taken after the run has earned its coins and fragment, so the differences
    // below contain the payout made by confirming and nothing earlier.
    const int coins = Coins();
    const int fragments = Fragments();
    const int battles = BattleCount();
    GameOver();

    ASSERT_TRUE(ui_.Click(kConfirmBtn));
    EXPECT_FALSE(ui_.Click(kConfirmBtn)) << "a closing panel takes no taps";
    Frames(30);

    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::GameOver);
    // The expected amount is read from the run instead of being written as 40, so the check holds
    // for whatever total the run arrived at.
    EXPECT_EQ(Coins() - coins, battle().Coin());
    EXPECT_EQ(Fragments() - fragments, 1);
    EXPECT_EQ(BattleCount() - battles, 1);
    EXPECT_FALSE(panels().HasUI(wg::kGameOverPanel));
    EXPECT_EQ(ui_.TextOf("Result_Panel/Window/CoinCountText"), std::to_string(battle().Coin()));
    EXPECT_EQ(ui_.TextOf("Result_Panel/Window/FragmentCountText"), "1");
    EXPECT_EQ(ui_.TextOf("Result_Panel/Window/LvText"), std::to_string(battle().PlayerData().lv));
    EXPECT_EQ(ui_.TextOf("Result_Panel/Window/TitleText"), battle().LevelData().LevelConfig()->levelName + "-普通");
    EXPECT_TRUE(ui_.IsVisible(kWatchAdBtn));
}

// The run is paid once by confirming and once more by the video. With one fragment the account
// gets 1 at the confirm and 1 more here, and the label reads "1 x2" rather than "2".
TEST_F(BattleEndPanelsTest, TheDoubledPayoutPaysTheRunOnceMoreAndHidesItsButton) {
    battle().AddCoin(40);
    battle().AddHeroFragment();
    ToSettledResult();
    ASSERT_TRUE(ui_.Click("ShareBouncePlus_Panel/Window/GiveUpBtn")) << "the day's first result offers the bonus";
    Frames(30);
    // Taken after the confirm has paid the run, so the differences below hold just the extra
    // payout.
    const int coins = Coins();
    const int fragments = Fragments();

    ASSERT_TRUE(ui_.Click(kWatchAdBtn));
    ui_.Click(kWatchAdBtn);  // a second tap while the video plays
    Frames(30);
    // A third tap, after the video has paid, must not start another payout.
    ui_.Click(kWatchAdBtn);
    Frames(30);

    EXPECT_EQ(Coins() - coins, battle().Coin());
    EXPECT_EQ(Fragments() - fragments, 1);
    EXPECT_EQ(ui_.TextOf("Result_Panel/Window/CoinCountText"), std::to_string(battle().Coin()) + " x2");
    EXPECT_EQ(ui_.TextOf("Result_Panel/Window/FragmentCountText"), "1 x2");
    EXPECT_FALSE(ui_.IsVisible(kWatchAdBtn));
}

TEST_F(BattleEndPanelsTest, ADoubleTapOnReturnGoesBackToTheLobbyOnce) {
    // Created before the tap on return, so that it is in place to count the way back to the lobby.
    CountingSceneFlow flow;
    ToSettledResult();
    ASSERT_TRUE(ui_.Click("ShareBouncePlus_Panel/Window/GiveUpBtn"));
    Frames(30);

    ASSERT_TRUE(ui_.Click("Result_Panel/Window/ReturnBtn"));
    EXPECT_FALSE(ui_.Click("Result_Panel/Window/ReturnBtn")) << "a closing panel takes no taps";
    Frames(30);

    EXPECT_EQ(flow.lobbyEntries, 1);
    EXPECT_FALSE(panels().HasUI(wg::kResultPanel));
}

// Weapon "1" is held from the start, while "2" and "3" join two seconds later. With 300000 against
// 100000, and over a shorter time, "3" leads by damage per second. "2" has no recorded extra and
// comes last.
TEST_F(BattleEndPanelsTest, TheDamageTableListsEveryWeaponByDamagePerSecondAndFillsItsRoom) {
    PlaySeconds(2.0f);
    for (const char* id : {"2", "3"}) hero().AddOrUpgradeSkill(id);
    PlaySeconds(2.0f);
    // Far above what the weapons deal on their own in these seconds, so the order is the recorded one.
    battle().RecordSkillHurt("1", 100000);
    battle().RecordSkillHurt("3", 300000);
    ToResult();

    const std::string table = "Result_Panel/Window/Table/";
    EXPECT_EQ(ui_.TextOf(table + "Row0/Content/NameText"), "寒霜弓");
    EXPECT_EQ(ui_.TextOf(table + "Row1/Content/NameText"), "锈链长鞭");
    EXPECT_EQ(ui_.TextOf(table + "Row1/Content/TotalHurtText"), "100000");
    EXPECT_EQ(ui_.TextOf(table + "Row2/Content/NameText"), "钉刺枪");
    // The number of whole rows that fit in a height of 540, the fraction dropped. Rows count from
    // 0, so the last one that must exist is fitting - 1. Three weapons fill Row0 to Row2, which
    // makes Row3 the first filler.
    const int fitting = static_cast<int>(540.0f / wg::UIResult::kRowHeight);
    EXPECT_NE(ui_.Find(table + "Row" + std::to_string(fitting - 1)), nullptr);
    EXPECT_FALSE(ui_.IsVisible(table + "Row3/Content")) << "a filler row shows nothing";
}

// The run records itself from its start; the result ends the recording and
// offers it: through its own button on a day of many shares, through the
// bonus panel on a day's first ones.
// Events stay in the journal: no test reaches the analytics service.
struct NoNetwork final : wg::AnalyticsTransport {
    // Returns a default result without sending anything, which is why the tests read events back
    // from the journal file.
    wg::HttpResult Post(const wg::HttpRequest&, eng::StopToken) override { return {}; }
};

// Adds a settable clock and an analytics client with a journal of its own. Members are built in
// the order of declaration and destroyed in reverse, so clock_ is there before the client and
// outlives it.
class ResultShareTest : public BattleEndPanelsTest {
protected:
    ResultShareTest()
        : analytics_(std::make_unique<wg::AnalyticsClient>(DataFile("events.jsonl"), std::make_unique<NoNetwork>())) {}

    // "name properties" of the share events reported so far.
    std::vector<std::string> ReportedShares() {
        // The client is gone from here on and later events would not reach the journal through it,
        // so call this as the last step of a test.
        analytics_.reset();  // journals what is still queued
        std::vector<std::string> events;
        for (const auto& event : wg::AnalyticsJournal(DataFile("events.jsonl")).Load())
            if (event.name == "#sharefriend") events.push_back(event.name + " " + event.properties);
        return events;
    }
    wg::PlatformShareManager& share() { return *wg::PlatformShareManager::Instance(); }
    int Dice() { return wg::InventoryManager::Instance()->GetCurrencyCount(CurrencyType::RandomCoupon); }
    // The shares count for the day the clock shows at the time of the call, so set the clock
    // first.
    void ShareVideos(int count) {
        for (int i = 0; i < count; ++i) share().AddShareVideoCount();
    }
    testsupport::ScopedFakeWallClock clock_{0, 8 * 3600};
    std::unique_ptr<wg::AnalyticsClient> analytics_;
};

// One account history and what the result offers for it. Today's count decides both: 0 or 1 brings
// the bonus panel, 2 to 4 bring neither, and from 5 on the button shows.
struct ShareDayCase {
    const char* name;
    int sharesYesterday;
    int sharesToday;
    bool buttonShown;
    bool bonusOffered;
    // GoogleTest finds this overload through the type's namespace and prints the case by name
    // instead of dumping its bytes.
    friend void PrintTo(const ShareDayCase& c, std::ostream* os) { *os << c.name; }
};

class ResultShareByDay : public ResultShareTest, public testing::WithParamInterface<ShareDayCase> {};

TEST_P(ResultShareByDay, ButtonFromTheFifthShareOnBonusPanelOnTheFirstTwo) {
    // The clock goes from the evening of one day to the next morning between the two batches, so a
    // midnight lies between them and the first batch must drop out of the daily count.
    clock_->SetNowLocal({2026, 12, 23, 21, 0, 0});
    ShareVideos(GetParam().sharesYesterday);
    clock_->SetNowLocal({2026, 12, 24, 9, 0, 0});
    ShareVideos(GetParam().sharesToday);

    ToSettledResult();

    EXPECT_EQ(ui_.IsVisible(kRecordShareBtn), GetParam().buttonShown);
    EXPECT_EQ(panels().HasUI(wg::kShareBouncePlusPanel), GetParam().bonusOffered);
}

// The values sit on both sides of each limit: 1 and 2 for the bonus, 4 and 5 for the button. The
// last case would show the button if its six old shares were carried over; instead it behaves like
// a fresh day.
INSTANTIATE_TEST_SUITE_P(Cases, ResultShareByDay,
                         testing::Values(ShareDayCase{"FirstOfTheDay", 0, 0, false, true},
                                         ShareDayCase{"SecondOfTheDay", 0, 1, false, true},
                                         ShareDayCase{"ThirdOfTheDay", 0, 2, false, false},
                                         ShareDayCase{"FourSharesToday", 0, 4, false, false},
                                         ShareDayCase{"FiveSharesToday", 0, 5, true, false},
                                         ShareDayCase{"YesterdaysSharesDoNotCount", 6, 0, false, true}),
                         test::kCaseName);

// No share has been made that day, so the bonus is due. ToResult runs just 30 frames after the
// confirm, which leaves the fade still running at the first check.
TEST_F(ResultShareTest, TheBonusPanelIsOfferedOnlyOnceTheCrossFadeEnds) {
    ToResult();

    EXPECT_FALSE(panels().HasUI(wg::kShareBouncePlusPanel));
    PlaySeconds(2.5f);
    EXPECT_TRUE(panels().HasUI(wg::kShareBouncePlusPanel));
}

TEST_F(ResultShareTest, TheShareButtonPaysFiveDiceOnceAndHidesWhenTheRecordingIsShared) {
    // Five earlier shares bring the button up and keep the bonus panel from covering it.
    ShareVideos(5);
    ToSettledResult();
    const int dice = Dice();

    ASSERT_TRUE(ui_.Click(kRecordShareBtn));
    EXPECT_FALSE(ui_.Click(kRecordShareBtn)) << "one recording, one share";
    Frames(2);

    EXPECT_EQ(Dice() - dice, 5);
    EXPECT_EQ(ui_.TextOf("MessageBox_Panel/Box/Text"), "获得骰子x5");
    // The share made here counts as well: 5 + 1 = 6.
    EXPECT_EQ(share().TodayShareVideoCount(), 6);
    EXPECT_FALSE(ui_.IsVisible(kRecordShareBtn));
    // The list holds exactly one event, so the refused second tap was not reported either. It is
    // read last because reading it closes the client.
    EXPECT_EQ(ReportedShares(),
              std::vector<std::string>{R"(#sharefriend {"#sharetype":"Video","#desc":"结算按钮分享"})"});
}

// With no share made that day the bonus panel comes up by itself. It pays 10 dice where the
// result's own button pays 5, and it uses up the same recording, so the button has nothing left to
// offer.
TEST_F(ResultShareTest, SharingFromTheBonusPanelLeavesTheResultWithNothingMoreToShare) {
    ToSettledResult();
    const int dice = Dice();

    ASSERT_TRUE(ui_.Click("ShareBouncePlus_Panel/Window/ShareBtn"));
    Frames(30);

    EXPECT_EQ(Dice() - dice, 10);
    EXPECT_FALSE(share().HasShareVideo());
    EXPECT_FALSE(ui_.IsVisible(kRecordShareBtn));
    EXPECT_TRUE(ui_.Click("Result_Panel/Window/ReturnBtn")) << "the result is uncovered again";
}

}  // namespace
}  // namespace test
