/*
 * Drives short battle runs through the shared BattleManager and checks what the player gains in
 * them: experience, coins, item effects and weapon damage records, along with pausing and the end
 * of a run. The inherited set-up puts a fake world and a recording account behind the manager, so
 * a test calls the manager directly and then compares its state with the call log, the opened
 * panels and the spied events. The doubles share one log, which makes the order of their calls
 * part of what is checked. Tests that depend on elapsed time step the frames themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEvent.h"
#include "battle/BattleRunFixture.h"
#include "battle/ManagerBattleAccount.h"
#include "engine/core/Log.h"
#include "meta/LevelManager.h"
#include "support/CaseName.h"

namespace {

using test::BattleRunTest;
using ::test::PrintTo;
using wg::AdditionType;

class BattleTakingsTest : public BattleRunTest {
protected:
    // The base set-up starts the game, so it runs before the record is dispatched. The need at
    // level lv sits at index lv of the list: level 1 uses the 10, and the leading 5 plays no part
    // in the cases here.
    void SetUp() override {
        BattleRunTest::SetUp();
        // Level 1 -> 2 needs 10, every later level 20.
        AddConfig("HeroExpConfig", R"({"heroExpList":[5,10,20]})");
    }
};

// One or more AddExp calls in a row from level 1, with the level, the leftover experience and the
// announced levels expected after the last call.
struct ExpCase {
    const char* name;
    // A fraction, not a whole percentage: 0.5 adds half of each gain.
    float expUpPercent;
    std::vector<int> adds;
    int lv;
    int exp;
    std::vector<int> upgrades;  // OnUpgradeLv arguments
};

class AddExpTest : public BattleTakingsTest, public testing::WithParamInterface<ExpCase> {};

// AddExp raises the level at most once however much it is given, and keeps the surplus. Adding 35
// at level 1 takes off the 10 needed and leaves level 2 with 25, although 25 already covers the
// next need of 20.
TEST_P(AddExpTest, GainsAtMostOneLevelPerCall) {
    const ExpCase& c = GetParam();
    world.hero.additions[AdditionType::ExpUpPercent] = c.expUpPercent;
    test::EventSpy<int> upgrades(wg::BattleEvent::OnUpgradeLv());
    test::EventSpy<> expChanges(wg::BattleEvent::OnUpdateExp());
    std::vector<int> heroHeard;
    // Kept in a named variable so that the listener is still attached while the calls below run.
    const eng::Subscription heroListens =
        battle().PlayerData().OnLvUp.Subscribe([&](const int& lv) { heroHeard.push_back(lv); });
    for (int add : c.adds) battle().AddExp(add);
    EXPECT_EQ(battle().PlayerData().lv, c.lv);
    EXPECT_EQ(battle().PlayerData().exp, c.exp);
    std::vector<int> raised;
    for (const auto& [lv] : upgrades.calls) raised.push_back(lv);
    EXPECT_EQ(raised, c.upgrades);
    // The player's own channel must report the same levels, in the same order, as the battle-wide
    // event.
    EXPECT_EQ(heroHeard, c.upgrades);
    // Every call announces a change, even one that adds 0 or gains no level.
    EXPECT_EQ(expChanges.calls.size(), c.adds.size());
}

// In the second case the call with 0 finds 25 stored against a need of 20, so it moves to level 3
// with 5 left. In the third, 10 against 10 is enough, so the comparison includes equality. In the
// last, 3 x 1.5 = 4.5 becomes 5, still short of 10.
INSTANTIATE_TEST_SUITE_P(Cases, AddExpTest,
                         testing::Values(ExpCase{"TwoLevelsWorthGiveOneLevel", 0.0f, {35}, 2, 25, {2}},
                                         ExpCase{"SurplusLevelsUpOnTheNextCall", 0.0f, {35, 0}, 3, 5, {2, 3}},
                                         ExpCase{"ExactNeedLevelsUpWithNothingLeft", 0.0f, {10}, 2, 0, {2}},
                                         ExpCase{"BonusRoundsUp", 0.5f, {3}, 1, 5, {}}),
                         test::kCaseName);

struct CoinCase {
    const char* name;
    float coinUpPercent;
    int add;
    int coin;
};

class AddCoinTest : public BattleTakingsTest, public testing::WithParamInterface<CoinCase> {};

// The bonus is part of the hero's additions and must be in place before AddCoin runs. The change
// event is raised once per call, also when 0 coins are added.
TEST_P(AddCoinTest, CoinBonusRoundsUp) {
    const CoinCase& c = GetParam();
    world.hero.additions[AdditionType::CoinUpPercent] = c.coinUpPercent;
    test::EventSpy<> coinChanges(wg::BattleEvent::OnAddCoin());
    battle().AddCoin(c.add);
    EXPECT_EQ(battle().Coin(), c.coin);
    EXPECT_EQ(coinChanges.calls.size(), 1u);
}

// Half more of 3 is 4.5, rounded up to 5. The 0.1 case guards the arithmetic type: 0.1f is
// slightly more than a tenth, so working in double precision would give just over 11 and round up
// to 12, while single precision lands on exactly 11.
INSTANTIATE_TEST_SUITE_P(Cases, AddCoinTest,
                         testing::Values(CoinCase{"NoBonus", 0.0f, 3, 3}, CoinCase{"HalfMoreOfThree", 0.5f, 3, 5},
                                         CoinCase{"TenthMoreOfTenInSinglePrecision", 0.1f, 10, 11},
                                         CoinCase{"Nothing", 1.0f, 0, 0}),
                         test::kCaseName);

// One item pick-up and everything it may touch. The trailing fields default to no effect, so a row
// names just what its item changes, and an unwanted side effect fails the row.
struct ItemCase {
    const char* name;
    std::string itemId;
    int value;
    wg::BattleItemType type;
    std::vector<std::string> calls;        // what the hero and the scene were asked
    std::vector<std::string> opened = {};  // panels
    int coin = 0;
    int exp = 0;
    int fragments = 0;
    wg::BattleStatus status = wg::BattleStatus::InPlay;
};

class AddItemTest : public BattleTakingsTest, public testing::WithParamInterface<ItemCase> {
protected:
    // Defines one item record for each kind under test. Fields such as addValue, skillId or
    // bossMapId appear only on the records whose kind is expected to use them.
    void SetUp() override {
        BattleTakingsTest::SetUp();
        for (const char* record : {
                 R"({"id":"coin","type":2})",
                 R"({"id":"exp","type":5,"addValue":2.9})",
                 R"({"id":"meat","type":7,"addValue":30})",
                 R"({"id":"luck","type":8})",
                 R"({"id":"box","type":10})",
                 R"({"id":"light","type":11})",
                 R"({"id":"ring","type":12,"skillId":"6"})",
                 R"({"id":"shard","type":13})",
                 R"({"id":"door","type":14,"bossMapId":"map_boss","bossOnceCreateConfigId":"100"})",
             })
            AddConfig("BattleItemConfig", record);
        // The luck case expects its number at this spot, logged as 1,2.
        world.hero.position = {1.0f, 2.0f, 0.0f};
        // The run must be in play, since a pause from any other state is ignored and the box case
        // expects one.
        battle().StartBattle();
    }
};

// Compares the whole log and panel list rather than searching them, so an extra call fails as
// surely as a missing one. No frame is run, so just the immediate effects show: the boss door has
// opened its cover but has not asked the scene for anything yet.
TEST_P(AddItemTest, PaysOutByItsKindAndAnnouncesIt) {
    const ItemCase& c = GetParam();
    test::EventSpy<wg::BattleItemType> got(wg::BattleEvent::OnBattleItemGet());
    battle().AddItem(c.itemId, c.value);
    EXPECT_EQ(log.calls, c.calls);
    EXPECT_EQ(panels.Paths(), c.opened);
    EXPECT_EQ(battle().Coin(), c.coin);
    EXPECT_EQ(battle().PlayerData().exp, c.exp);
    EXPECT_EQ(battle().HeroFragmentCount(), c.fragments);
    EXPECT_EQ(battle().BattleStatus(), c.status);
    // Stops the test here if the count is wrong, because the next line reads the first element.
    ASSERT_EQ(got.calls.size(), 1u);
    EXPECT_EQ(std::get<0>(got.calls[0]), c.type);
}

using T = wg::BattleItemType;
// With a value of 0, the exp item falls back on its record's addValue, and 2.9 is cut to 2 rather
// than rounded. With a value of 3, that value is used and addValue is ignored.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AddItemTest,
    testing::Values(
        ItemCase{"Coin", "coin", 4, T::Coin2, {}, {}, 4}, ItemCase{"ExpWithAValue", "exp", 3, T::Exp2, {}, {}, 0, 3},
        ItemCase{"ExpWithoutAValueTakesTheTruncatedAddValue", "exp", 0, T::Exp2, {}, {}, 0, 2},
        ItemCase{"RecoveryHealsAndCountsTheHeal", "meat", 30, T::Recovery, {"heal 30 recorded"}},
        ItemCase{"LuckAddsLuckAndShowsItsNumber", "luck", 2, T::LuckyChicken, {"addition 14 2", "number 2 2 at 1,2"}},
        ItemCase{
            "BoxPausesAndOpensTheChest", "box", 0, T::Box, {}, {"ChestUI_Panel"}, 0, 0, 0, wg::BattleStatus::Pause},
        ItemCase{"LightingActsByItself", "light", 0, T::Lighting, {}},
        ItemCase{"AddSkillGivesItsSkill", "ring", 0, T::AddSkill, {"skill 6"}},
        ItemCase{"HeroFragmentCountsOne", "shard", 0, T::HeroFragment, {}, {}, 0, 0, 1},
        ItemCase{"BossDoorCoversTheScreen", "door", 0, T::BossDoor, {}, {"Black_Panel"}}),
    test::kCaseName);

// An id without a record must leave a log line that names it, and must not raise the pick-up
// event.
TEST_F(BattleTakingsTest, UnknownItemIsLoggedAndAnnouncesNothing) {
    eng::LogCapture capture;
    test::EventSpy<wg::BattleItemType> got(wg::BattleEvent::OnBattleItemGet());
    battle().AddItem("no-such-item", 5);
    EXPECT_TRUE(capture.Contains("Item Config 不存在 no-such-item"));
    EXPECT_TRUE(got.calls.empty());
}

TEST_F(BattleTakingsTest, BossDoorBuildsTheArenaBehindTheCoverThenLiftsIt) {
    battle().EnterBossDoor("map_boss", "100");
    const std::vector<std::string> cover{"Black_Panel"};
    EXPECT_EQ(panels.Paths(), cover);
    Frames(6);  // 0.1 s
    EXPECT_TRUE(log.calls.empty());
    Frames(12);  // 0.3 s
    // The order matters as well as the content: the map comes first, the hero is moved and the old
    // enemies are removed next, and the boss spawn comes last.
    const std::vector<std::string> arena{"boss map map_boss", "hero to 0,0",     "remove enemies",
                                         "camera bound",      "bound true true", "once spawn 100"};
    EXPECT_EQ(log.calls, arena);
    Frames(36);  // 0.9 s: the cover lifts 0.8 s after the arena
    EXPECT_TRUE(panels.closed.empty());
    Frames(10);
    EXPECT_EQ(panels.closed, cover);
    EXPECT_EQ(log.calls, arena);
    // Paths lists what was opened, so closing the cover does not take it out, and a second panel
    // would show here.
    EXPECT_EQ(panels.Paths(), cover);
}

// A weapon lost and gained again keeps a single record. It is gained at second 5, lost at 10 with
// level 4 and regained at 15, which changes neither the start nor the end already noted.
TEST_F(BattleTakingsTest, RegainedWeaponKeepsItsFirstStartTime) {
    battle().StartBattle();
    BattleSeconds(5);
    battle().RecordAddSkill("101");
    BattleSeconds(5);
    battle().RecordRemoveSkill("101", 4);
    // Damage that arrives after the weapon is gone still counts towards its record.
    battle().RecordSkillHurt("101", 30);
    BattleSeconds(5);
    battle().RecordAddSkill("101");
    // Damage for a skill that was not added must not create a record, hence the size of 1 below.
    battle().RecordSkillHurt("not-held", 99);
    ASSERT_EQ(battle().WeaponHurtDataDict().size(), 1u);
    const wg::WeaponHurtData& data = battle().WeaponHurtDataDict()[0];
    EXPECT_EQ(data.startTime, 5);
    EXPECT_EQ(data.endTime, 10);
    EXPECT_EQ(data.endLv, 4);
    EXPECT_EQ(data.hurtValue, 30);
}

TEST_F(BattleTakingsTest, FinalBossKillCountsForTheLevelBeingPlayed) {
    // Replaces the recording double with the account that writes to the managers, so that the kill
    // can be read back from LevelManager.
    battle().SetAccount(std::make_unique<wg::ManagerBattleAccount>());
    battle().SetBattleLevelId("4");
    battle().RecordKillFinalBoss();
    EXPECT_TRUE(battle().IsKillFinalBoss());
    EXPECT_EQ(wg::LevelManager::Instance()->GetLevelItemStoreData("4").killBossCount, 1);
}

// A missing hero record does not stop the run from being prepared: the id is kept, the config
// pointer is null and the level is 1. Code that reads HeroConfig has to allow for that null.
TEST_F(BattleTakingsTest, RunWithAnUnknownHeroIsLoggedAndHasNoHeroRecord) {
    eng::LogCapture capture;
    battle().SetBattleHeroId("77");
    battle().PrestartBattle();
    EXPECT_TRUE(capture.Contains("不存在 Hero 配置 id: 77"));
    EXPECT_EQ(battle().PlayerData().heroId, "77");
    EXPECT_EQ(battle().PlayerData().HeroConfig(), nullptr);
    EXPECT_EQ(battle().PlayerData().lv, 1);
}

// A starting state built from up to two calls, then the one call under test and the status and
// events it should cause.
struct FlowCase {
    const char* name;
    bool startFirst;
    bool pauseFirst;
    bool callPause;  // else ResumeBattle
    wg::BattleStatus status;
    int pauseEvents;
    int resumeEvents;
};

class BattleFlowTest : public BattleTakingsTest, public testing::WithParamInterface<FlowCase> {};

TEST_P(BattleFlowTest, PauseOnlyFromPlayAndResumeOnlyFromPause) {
    const FlowCase& c = GetParam();
    if (c.startFirst) battle().StartBattle();
    if (c.pauseFirst) battle().PauseBattle();
    // The spies attach after the starting state is built, so the pause that belongs to it is not
    // counted.
    test::EventSpy<> paused(wg::BattleEvent::OnBattlePause());
    test::EventSpy<> resumed(wg::BattleEvent::OnBattleResume());
    if (c.callPause) {
        battle().PauseBattle();
    } else {
        battle().ResumeBattle();
    }
    EXPECT_EQ(battle().BattleStatus(), c.status);
    EXPECT_EQ(static_cast<int>(paused.calls.size()), c.pauseEvents);
    EXPECT_EQ(static_cast<int>(resumed.calls.size()), c.resumeEvents);
}

using S = wg::BattleStatus;
// A pause before the start leaves Prepare, and a repeated pause or a resume in play changes
// nothing. Such ignored calls must be silent too, so their event counts are 0.
INSTANTIATE_TEST_SUITE_P(Cases, BattleFlowTest,
                         testing::Values(FlowCase{"PauseInPlay", true, false, true, S::Pause, 1, 0},
                                         FlowCase{"PauseBeforeStart", false, false, true, S::Prepare, 0, 0},
                                         FlowCase{"PauseWhenPaused", true, true, true, S::Pause, 0, 0},
                                         FlowCase{"ResumePaused", true, true, false, S::InPlay, 0, 1},
                                         FlowCase{"ResumeInPlay", true, false, false, S::InPlay, 0, 0}),
                         test::kCaseName);

// Ending the run from a pause does not resume it first: the status stays Pause, yet the game over
// panel opens.
TEST_F(BattleTakingsTest, WinWhilePausedStillOffersNoReviveAndShowsGameOver) {
    battle().StartBattle();
    battle().PauseBattle();
    battle().EndBattleNow();
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause);
    // Both flags read true although no revive was used in this run.
    EXPECT_TRUE(battle().HasWatchAdRelive());
    EXPECT_TRUE(battle().HasUseSuperRelife());
    EXPECT_EQ(panels.Paths(), std::vector<std::string>{"GameOver_Panel"});
}

}  // namespace
