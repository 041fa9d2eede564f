// The super weapon panels in a shipped battle, driven by taps: a new
// player's trial at the start, the super revive at death, the one-time merge
// tip and the merge list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleEvent.h"
#include "battle/BattlePanelNames.h"
#include "config/ConfigManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/IPanelOpener.h"
#include "meta/CommonDataManager.h"
#include "meta/InventoryManager.h"
#include "platform/WatchAdChannel.h"
#include "skill/SkillConfig.h"
#include "skill/SuperWeaponTestConfig.h"
#include "support/CountingSceneFlow.h"
#include "ui/UIMap.h"
#include "ui/battle/BattlePanelFixture.h"
#include "ui/battle/SkillIcon.h"
#include "ui/battle/UICombinList.h"
#include "ui/battle/UISuperRelife.h"
#include "ui/battle/UISuperWeaponTest.h"

namespace test {
namespace {

constexpr char kWhip[] = "1";  // hero "1" starts with it; it merges with "101" into "201"
constexpr char kGiveUpBtn[] = "SuperRelife_Panel/Window/GiveUpBtn";

// Builds a row button's path: row 0 of SuperRelife_Panel gives
// SuperRelife_Panel/Window/WeaponContent/Row0/TryBtn. Rows count from 0 in the order of the
// panel's items.
std::string TryBtn(const char* panel, int row) {
    return std::string(panel) + "/Window/WeaponContent/Row" + std::to_string(row) + "/TryBtn";
}

// Records two signals while the tests tap: the description of each watched video and the number of
// times the start panels reported closing. EnterAtTheTrial and Die bring the battle to the points
// where the super weapon panels appear.
class SuperWeaponPanelsTest : public BattlePanelTest {
protected:
    void SetUp() override {
        BattlePanelTest::SetUp();
        // Subscribed before any battle is entered, so that signals from its start are counted too.
        watching_ = wg::WatchAdChannel::OnWatchAd().Subscribe([this](const std::string& d) { watched_.push_back(d); });
        starting_ = wg::BattleEvent::OnBattleStartPanelClose().Subscribe([this] { ++startPanelCloses_; });
    }
    // Enters and leaves the trial open, as the first battles of an account begin.
    void EnterAtTheTrial() {
        // Calls the base version on purpose: the one in BattlePanelTest would tap the trial away.
        BattleWorldTest::EnterBattle();
        Frames(30);
        ASSERT_TRUE(panels().HasUI(wg::kSuperWeaponTestPanel));
    }
    // The hero down and the death check run: the super revive is offered.
    void Die() {
        // Taking the health off is followed by an explicit OnDead, which starts the death check.
        // The wait runs half a second past that check's delay, so its panel is up on return.
        hero().DecHp(hero().MaxHp());
        hero().OnDead();
        PlaySeconds(wg::Player::DeathCheckDelay + 0.5f);
    }
    // The trial and the super revive share this base type, so one accessor serves both. The panel
    // must be open, because the cast result is dereferenced unchecked.
    wg::SuperWeaponRowsPanel& Rows(std::string_view name) {
        return *dynamic_cast<wg::SuperWeaponRowsPanel*>(panels().GetUI(name));
    }
    // The node must exist and carry a SkillIcon. The returned reference points into that
    // component, so compare it while the panel is open.
    const std::string& IconOf(const std::string& path) {
        return ui_.Find(path)->GetComponent<wg::SkillIcon>()->skillId();
    }

    std::vector<std::string> watched_;
    int startPanelCloses_ = 0;
    // Declared after the data that the callbacks write to. Members are destroyed in reverse order,
    // so both subscriptions end before the list and the counter do.
    eng::Subscription watching_;
    eng::Subscription starting_;
};

// ---- The trial -----------------------------------------------------------

TEST_F(SuperWeaponPanelsTest, TheTrialListsTheAuthoredWeaponsAndCountsTheFirstTwoBattles) {
    // The rounds stand for an account's first and second battle: the label reads 2/2 with no
    // battle recorded and 1/2 after one.
    for (const int battles : {0, 1}) {
        if (battles == 1) {
            // The trial of the first round is still open and must go before the battle is entered
            // again.
            panels().CloseAll();
            wg::CommonDataManager::Instance()->RecordBattleCount();
        }
        EnterAtTheTrial();
        EXPECT_EQ(ui_.TextOf("SuperWeaponTest_Panel/Window/LeftCountText"),
                  "新用户可试用(" + std::to_string(2 - battles) + "/2)次超级武器");
        // Expected rows come from the shipped config, so the test follows its number and order of
        // weapons instead of repeating them.
        const auto& offered = wg::ConfigManager::Instance()->Single<wg::SuperWeaponTestConfig>()->itemConfigList;
        ASSERT_EQ(Rows(wg::kSuperWeaponTestPanel).items().size(), offered.size());
        for (std::size_t i = 0; i < offered.size(); ++i) {
            const std::string row = "SuperWeaponTest_Panel/Window/WeaponContent/Row" + std::to_string(i);
            EXPECT_EQ(IconOf(row + "/Icon"), offered[i].skillId);
            EXPECT_EQ(ui_.TextOf(row + "/TryBtn/Label"), "试用");
            EXPECT_EQ(ui_.IsVisible(row + "/TryBtn/AdMark"), offered[i].needWatchAd) << offered[i].skillId;
        }
        EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Prepare) << "the battle waits for the choice";
    }
}

// Goes through all trial rows, each in a newly entered battle. No battle is recorded in between,
// so the account still counts as new and meets the trial every time.
TEST_F(SuperWeaponPanelsTest, ATrialRowAddsItsWeaponOnceAndStartsTheBattle) {
    struct Case {
        std::string super;
        bool whipStays;  // the whip is replaced only by its own super
    };
    const auto& offered = wg::ConfigManager::Instance()->Single<wg::SuperWeaponTestConfig>()->itemConfigList;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        SCOPED_TRACE(offered[i].skillId);
        if (i > 0) panels().CloseAll();
        // The records would otherwise carry the previous row's video and close signal into this
        // one.
        watched_.clear();
        startPanelCloses_ = 0;
        const Case c{offered[i].skillId, offered[i].skillId != "201"};
        EnterAtTheTrial();

        ASSERT_TRUE(ui_.Click(TryBtn("SuperWeaponTest_Panel", static_cast<int>(i))));
        ui_.Click(TryBtn("SuperWeaponTest_Panel", static_cast<int>(i)));  // a double tap
        Frames(30);

        EXPECT_EQ(HeldLv(c.super), 1);
        EXPECT_EQ(HeldLv(kWhip) > 0, c.whipStays);
        // The double tap must not report the close twice, as that signal belongs to the start of
        // the battle.
        EXPECT_EQ(startPanelCloses_, 1);
        EXPECT_FALSE(panels().HasUI(wg::kSuperWeaponTestPanel));
        // A row that needs a video reports exactly one, under the trial's description; a free row
        // reports none.
        EXPECT_EQ(watched_, offered[i].needWatchAd ? std::vector<std::string>{"武器试用"} : std::vector<std::string>{});
    }
}

TEST_F(SuperWeaponPanelsTest, ClosingTheTrialStartsTheBattleWithNothingAdded) {
    EnterAtTheTrial();
    // Counted with the trial still open, to compare with the list after it has closed.
    const std::size_t skills = hero().AllSkillList().size();

    ASSERT_TRUE(ui_.Click(wg::kSuperWeaponTestCloseButton));
    EXPECT_FALSE(ui_.Click(wg::kSuperWeaponTestCloseButton)) << "a closing panel takes no taps";
    TapAwayTheStartPanels();

    EXPECT_EQ(startPanelCloses_, 1);
    EXPECT_TRUE(battle().IsInPlay());
    EXPECT_EQ(hero().AllSkillList().size(), skills);
}

TEST_F(SuperWeaponPanelsTest, ATrialVideoNotWatchedToTheEndGivesNothingAndTheTrialStays) {
    EnterAtTheTrial();
    const auto& offered = Rows(wg::kSuperWeaponTestPanel).items();
    // A row paid by a video is searched for, since free rows would not show the effect of an
    // unfinished one. Its position in the list is also its row number in the path.
    const auto paid = std::find_if(offered.begin(), offered.end(), [](const auto& o) { return o.needWatchAd; });
    ASSERT_NE(paid, offered.end()) << "the shipped trial has a row paid by a video";
    network_->ScriptShow(ShowAnswer::ClosedBeforeVerify());

    ASSERT_TRUE(ui_.Click(TryBtn("SuperWeaponTest_Panel", static_cast<int>(paid - offered.begin()))));
    Frames(30);

    // paid points into the panel's own list, and it can still be read here because the panel stays
    // open.
    EXPECT_EQ(HeldLv(paid->skillId), 0);
    EXPECT_TRUE(panels().HasUI(wg::kSuperWeaponTestPanel));
    EXPECT_EQ(startPanelCloses_, 0);
}

// ---- The super revive ------------------------------------------------------

TEST_F(SuperWeaponPanelsTest, TheSuperReviveOffersUpToNineSupersEachForAVideo) {
    EnterBattle();
    Die();
    ASSERT_TRUE(panels().HasUI(wg::kSuperReliefPanel));

    // The candidates depend on the hero's skills, so the test fixes the limits, at least one row
    // and at most nine, rather than an exact number.
    const auto& rows = Rows(wg::kSuperReliefPanel).items();
    EXPECT_FALSE(rows.empty());
    EXPECT_LE(rows.size(), 9u);
    EXPECT_EQ(ui_.TextOf("SuperRelife_Panel/Window/LeftCountText"), "剩余(1/1)次超级复活");
    EXPECT_EQ(ui_.TextOf("SuperRelife_Panel/Window/WeaponContent/Row0/TryBtn/Label"), "试用\n复活");
    EXPECT_TRUE(ui_.IsVisible("SuperRelife_Panel/Window/WeaponContent/Row0/TryBtn/AdMark"));
    EXPECT_FALSE(ui_.IsVisible("SuperRelife_Panel/Window/NoRowText"));
}

TEST_F(SuperWeaponPanelsTest, ARowWatchedToTheEndRevivesTheHeroWithItsSuperOnce) {
    EnterBattle();
    Die();
    ASSERT_TRUE(panels().HasUI(wg::kSuperReliefPanel));
    const auto& rows = Rows(wg::kSuperReliefPanel).items();
    // The whip's super is chosen among the candidates because it replaces a weapon the hero holds,
    // which lets the test check the exchange as well as the revive.
    const auto whips = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.skillId == "201"; });
    ASSERT_NE(whips, rows.end()) << "the whip's super is always a candidate for the whip's holder";
    // The row number is worked out before the tap, as the list belongs to a panel that closes with
    // the revive.
    const int row = static_cast<int>(whips - rows.begin());

    ASSERT_TRUE(ui_.Click(TryBtn("SuperRelife_Panel", row)));
    ui_.Click(TryBtn("SuperRelife_Panel", row));  // a second tap while the video plays
    Frames(30);

    EXPECT_EQ(hero().Hp(), hero().MaxHp());
    EXPECT_TRUE(battle().IsInPlay());
    EXPECT_EQ(HeldLv("201"), 1);
    EXPECT_EQ(HeldLv(kWhip), 0) << "the super takes its weapon's place";
    // The use is kept in two places: as a count on the account and as a flag on the run.
    EXPECT_EQ(wg::CommonDataManager::Instance()->GetCommonData().useSuperRelifeCount, 1);
    EXPECT_TRUE(battle().HasUseSuperRelife());
    EXPECT_EQ(watched_, std::vector<std::string>{"武器试用并复活"});
    EXPECT_FALSE(panels().HasUI(wg::kSuperReliefPanel));

    // Now that the super revive has been used, the same death leads past it.
    Die();
    EXPECT_TRUE(panels().HasUI(wg::kGameOverPanel)) << "the next death goes to game over";
}

TEST_F(SuperWeaponPanelsTest, GivingUpTheSuperReviveOpensGameOverOnce) {
    EnterBattle();
    Die();

    ASSERT_TRUE(ui_.Click(kGiveUpBtn));
    EXPECT_FALSE(ui_.Click(kGiveUpBtn)) << "a closing panel takes no taps";
    Frames(30);

    EXPECT_FALSE(panels().HasUI(wg::kSuperReliefPanel));
    EXPECT_TRUE(panels().HasUI(wg::kGameOverPanel));
    EXPECT_EQ(hero().Hp(), 0);
    // Giving up does not count as a use on the account.
    EXPECT_EQ(wg::CommonDataManager::Instance()->GetCommonData().useSuperRelifeCount, 0);
}

// When the next panel cannot open, the run must still end in full: one end signal, one payout, one
// more battle on the account and one return to the lobby. Without this the player would be left in
// a paused battle with nothing to tap.
TEST_F(SuperWeaponPanelsTest, GivingUpTheSuperReviveWithoutAGameOverPanelStillEndsTheRunAsADefeat) {
    eng::LogCapture log;
    CountingSceneFlow flow;
    // Replaced before the hero dies, so that the game-over panel meets the broken template on its
    // opening.
    runtime().assets().AddVirtual("UI/GameOver_Panel", "");  // unreadable: the panel cannot open
    int ends = 0;
    const eng::Subscription ending = wg::BattleEvent::OnBattleEnd().Subscribe([&] { ++ends; });
    EnterBattle();
    battle().AddCoin(40);
    wg::InventoryManager& inventory = *wg::InventoryManager::Instance();
    // The account is held by reference and shows later changes, while the coin and battle counts
    // below are copies that keep the values from before the death.
    const wg::CommonData& account = wg::CommonDataManager::Instance()->GetCommonData();
    const int coins = inventory.GetCurrencyCount(wg::CurrencyType::Coin);
    const int battles = account.battleCount;
    Die();
    ASSERT_TRUE(panels().HasUI(wg::kSuperReliefPanel));

    ASSERT_TRUE(ui_.Click(kGiveUpBtn));
    EXPECT_FALSE(ui_.Click(kGiveUpBtn)) << "a closing panel takes no taps";
    Frames(30);

    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::GameOver);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(inventory.GetCurrencyCount(wg::CurrencyType::Coin) - coins, battle().Coin()) << "the run is paid once";
    EXPECT_EQ(account.battleCount - battles, 1);
    EXPECT_FALSE(battle().IsKillFinalBoss());
    EXPECT_EQ(hero().Hp(), 0) << "no revive came of it";
    EXPECT_EQ(account.useSuperRelifeCount, 0);
    EXPECT_EQ(flow.lobbyEntries, 1);
    EXPECT_FALSE(panels().HasUI(wg::kSuperReliefPanel));
    // The skipped panel is logged under its name exactly once, so the failed opening is not
    // repeated.
    EXPECT_EQ(log.Count(std::string(wg::kPanelSkippedMessage) + ": " + std::string(wg::kGameOverPanel)), 1);
}

TEST_F(SuperWeaponPanelsTest, WithSixWeaponsThatCannotMergeTheReviveShowsNoRowsOnlyGivingUp) {
    EnterBattle();
    // The starting whip can merge, which would make its super a candidate, so it has to go before
    // the six places are filled.
    hero().RemoveSkill(*hero().GetSkillById(kWhip));
    for (const auto& config : wg::ConfigManager::Instance()->Table<wg::SkillConfig>().GetAll()) {
        // Stops at six, however many suitable weapons the table has. The assertion after the loop
        // catches a table with too few.
        if (hero().NormalSkillList().size() >= 6) break;
        // Weapons that merge with nothing, then supers: none of them can merge.
        if (!config->isPassiveSkill && !config->isHiddenSkill && !config->skillSynthesis.canSynthesis)
            hero().AddOrUpgradeSkill(config->id);
    }
    ASSERT_EQ(hero().NormalSkillList().size(), 6u);
    ASSERT_FALSE(hero().IsFullSuperSkill());
    Die();

    ASSERT_TRUE(panels().HasUI(wg::kSuperReliefPanel));
    EXPECT_TRUE(Rows(wg::kSuperReliefPanel).items().empty());
    // The rows are not just hidden: none was created.
    EXPECT_EQ(ui_.Find("SuperRelife_Panel/Window/WeaponContent/Row0"), nullptr);
    EXPECT_TRUE(ui_.IsVisible("SuperRelife_Panel/Window/NoRowText"));
    EXPECT_TRUE(ui_.IsVisible(kGiveUpBtn));
}

TEST_F(SuperWeaponPanelsTest, AReviveVideoNotWatchedToTheEndRevivesNothing) {
    EnterBattle();
    Die();
    // Scripted after the death and before the tap, so the row's video is the show that takes this
    // answer.
    network_->ScriptShow(ShowAnswer::ClosedBeforeVerify());

    ASSERT_TRUE(ui_.Click(TryBtn("SuperRelife_Panel", 0)));
    Frames(30);

    EXPECT_EQ(hero().Hp(), 0);
    EXPECT_TRUE(panels().HasUI(wg::kSuperReliefPanel));
    EXPECT_EQ(wg::CommonDataManager::Instance()->GetCommonData().useSuperRelifeCount, 0);
    // An unfinished video is not reported as watched, in contrast to the description that a
    // finished one adds.
    EXPECT_TRUE(watched_.empty());
}

// ---- The merge tip and the merge list ------------------------------------

TEST_F(SuperWeaponPanelsTest, TheFirstWeaponAtItsTopShowsTheMergeTipOnceAndTheBattleWaits) {
    EnterBattle();
    while (!hero().GetSkillById(kWhip)->IsMaxLv()) hero().AddOrUpgradeSkill(kWhip);
    Frames(30);

    ASSERT_TRUE(panels().HasUI(wg::kSuperWeaponTipPanel));
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);
    EXPECT_EQ(IconOf("SuperWeaponTip/Window/WeaponIcon"), kWhip);
    EXPECT_EQ(IconOf("SuperWeaponTip/Window/Merge/PassiveIcon"), "101");
    EXPECT_EQ(IconOf("SuperWeaponTip/Window/Merge/SuperWeaponIcon"), "201");
    EXPECT_FALSE(ui_.IsVisible("SuperWeaponTip/Window/NoMergeText"));
    // The account is marked as soon as the tip shows, before the player has tapped it away.
    EXPECT_TRUE(wg::CommonDataManager::Instance()->GetCommonData().superWeaponMergeTip);

    ASSERT_TRUE(ui_.Click("SuperWeaponTip/Window/OkBtn"));
    Frames(30);
    EXPECT_TRUE(battle().IsInPlay());

    // Added once before the loop, because the loop reads the held skill and would get null for one
    // the hero lacks.
    hero().AddOrUpgradeSkill("2");
    while (!hero().GetSkillById("2")->IsMaxLv()) hero().AddOrUpgradeSkill("2");
    Frames(30);
    // The second weapon also reached its top, and the mark on the account keeps the tip from
    // opening again.
    EXPECT_FALSE(panels().HasUI(wg::kSuperWeaponTipPanel)) << "once per account";
}

TEST_F(SuperWeaponPanelsTest, TheMergeTipOfAWeaponWithoutAPartnerShowsOnlyTheWeapon) {
    EnterBattle();
    // The tip takes the weapon's id as its argument. Opening it directly avoids having to raise
    // weapon "5" to its top as the account's first.
    wg::Panels::OpenUI(wg::kSuperWeaponTipPanel, std::string("5"));
    Frames(30);

    EXPECT_EQ(IconOf("SuperWeaponTip/Window/WeaponIcon"), "5");
    EXPECT_FALSE(ui_.IsVisible("SuperWeaponTip/Window/Merge"));
    EXPECT_TRUE(ui_.IsVisible("SuperWeaponTip/Window/NoMergeText"));
}

TEST_F(SuperWeaponPanelsTest, TheMergeListShowsEveryMergeableWeaponInOrderAndTheBattleWaitsForIt) {
    EnterBattle();
    Frames(30);  // the start panels' close animations catch taps until they end
    // The button belongs to the battle's HUD, which is a separate tree from the panels, so it gets
    // a driver of its own.
    ASSERT_TRUE(eng::ui::UiAutomation(scene().Find("Hud")).Click("SafeArea/TopRight/Buttons/CombinBtn"));
    Frames(30);
    ASSERT_TRUE(panels().HasUI(wg::kCombinListPanel));
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);

    int row = 0;
    for (const auto& config : wg::ConfigManager::Instance()->Table<wg::SkillConfig>().GetAll()) {
        if (!config->skillSynthesis.canSynthesis) continue;
        // The row number goes up only for weapons that can merge, after the others are skipped. If
        // the table's second record cannot merge, its third is expected in Row1.
        const std::string path = "CombinListOpen_Panel/Window/List/Viewport/Content/Row" + std::to_string(row++) + "/";
        EXPECT_EQ(IconOf(path + "FirstIcon"), config->id);
        EXPECT_EQ(ui_.TextOf(path + "FirstNameText"), config->skillName);
        EXPECT_EQ(IconOf(path + "SecondIcon"), config->skillSynthesis.needSkillId);
        EXPECT_EQ(IconOf(path + "ResultIcon"), config->skillSynthesis.resultSkillId);
    }
    // The loop checks the rows that must exist; this count rules out extra ones after them.
    EXPECT_EQ(dynamic_cast<wg::UICombinList*>(panels().GetUI(wg::kCombinListPanel))->rowCount(), row);

    ASSERT_TRUE(ui_.Click("CombinListOpen_Panel/Window/CloseBtn"));
    Frames(30);
    EXPECT_TRUE(battle().IsInPlay());
}

// Each case puts the tip over something different. With the level-up panel or the pause sheet
// below, closing the tip must leave the battle paused; with nothing below, it must run again.
TEST_F(SuperWeaponPanelsTest, ClosingTheMergeTipResumesTheBattleOnlyWhenNoSheetStillHoldsIt) {
    struct Case {
        std::string_view sheet;  // empty: the tip alone
        wg::BattleStatus after;
    };
    EnterBattle();
    for (const Case& c : {Case{wg::kLvUpPanel, wg::BattleStatus::Pause},
                          Case{wg::kAttributePanel, wg::BattleStatus::Pause}, Case{"", wg::BattleStatus::InPlay}}) {
        SCOPED_TRACE(c.sheet);
        if (!c.sheet.empty()) {
            // The sheet is opened directly, not by the game event that would lead to it, so the
            // test sets the pause itself.
            battle().PauseBattle();
            wg::Panels::OpenUI(c.sheet);
            Frames(30);
        }
        wg::Panels::OpenUI(wg::kSuperWeaponTipPanel, std::string(kWhip));
        Frames(30);
        ASSERT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);
        ASSERT_TRUE(ui_.Click("SuperWeaponTip/Window/OkBtn"));
        Frames(30);

        EXPECT_FALSE(panels().HasUI(wg::kSuperWeaponTipPanel));
        EXPECT_EQ(battle().BattleStatus(), c.after);
        // The tip alone has no sheet to check or close, and the battle already runs.
        if (c.sheet.empty()) continue;
        EXPECT_TRUE(panels().HasUI(c.sheet));
        panels().CloseUI(c.sheet);
        Frames(30);
        // Resumed by hand after the sheet is closed, so the next case starts from a running battle
        // and its pause comes from its own panels.
        battle().ResumeBattle();
    }
}

TEST_F(SuperWeaponPanelsTest, ClosingTheMergeListOverTheSheetItCameFromKeepsTheBattleWaiting) {
    EnterBattle();
    for (const std::string_view sheet : {wg::kLvUpPanel, wg::kAttributePanel}) {
        SCOPED_TRACE(sheet);
        battle().PauseBattle();
        wg::Panels::OpenUI(sheet);
        Frames(30);
        // The list is opened by the sheet's own button, since the point is where the player came
        // from. The sheet's name doubles as the root of the button's path.
        ASSERT_TRUE(ui_.Click(std::string(sheet) + "/Window/CombinBtn"));
        Frames(30);
        ASSERT_TRUE(ui_.Click("CombinListOpen_Panel/Window/CloseBtn"));
        Frames(30);

        EXPECT_FALSE(panels().HasUI(wg::kCombinListPanel));
        EXPECT_TRUE(panels().HasUI(sheet));
        // The sheet is open again and still needs the player's choice, so closing the list must
        // not resume the run as it does when the list was opened from the HUD.
        EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);
        panels().CloseUI(sheet);
        Frames(30);
        battle().ResumeBattle();
    }
}

}  // namespace
}  // namespace test
