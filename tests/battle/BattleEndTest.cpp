/*
 * Follows a battle run through its end, its saved resume record and its restoration. Most cases
 * start a run, set its takings and hero state, and then check either the fixture's ordered call
 * log, the real managers or the raw text of the record file. The restoring cases go the other way:
 * they write a record first, load it, and check what the run makes of it. The last cases check the
 * damage figures of single weapons without a battle.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleEvent.h"
#include "battle/BattleRunFixture.h"
#include "battle/ManagerBattleAccount.h"
#include "engine/core/Log.h"
#include "meta/CommonDataManager.h"
#include "meta/InventoryManager.h"
#include "meta/LevelManager.h"
#include "meta/TaskManager.h"
#include "support/CaseName.h"

namespace {

using test::BattleRunTest;
using ::test::PrintTo;

class BattleEndTest : public BattleRunTest {
protected:
    // Level 1 is the one the runs are played on. Level 3 is the next step of the same difficulty,
    // which a long enough run on level 1 unlocks. The skills 101 and 102 are the ones the runs
    // gain, hold or lose.
    void SetUp() override {
        BattleRunTest::SetUp();
        AddConfig("HeroConfig", R"({"id":"2"})");
        AddConfig("LevelConfig",
                  R"({"id":"1","level":1,"difficultyLevel":1,"repeatSpawnConfig":"1-1","onceSpawnConfig":"1-1"})");
        AddConfig("LevelConfig", R"({"id":"3","level":2,"difficultyLevel":1})");
        AddConfig("SkillConfig", R"({"id":"101"})");
        AddConfig("SkillConfig", R"({"id":"102"})");
    }

    // Reads the file anew on each call, so the checks see what is on disk and not the battle's
    // copy in memory. A file that cannot be opened gives an empty string.
    std::string ResumeFile() {
        std::ifstream in(DataFile("ResumeBattleData"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// The whole log is compared at once, so the order counts as much as the values: payouts come
// first, then the level's record and unlocking, then task progress, and the announcement last.
TEST_F(BattleEndTest, EndOfRunPaysOutRecordsThenAnnouncesAndClearsTheResumeRecord) {
    battle().SetBattleHeroId("2");
    battle().PrestartBattle();
    battle().StartBattle();
    BattleSeconds(1500);
    battle().AddCoin(7);
    battle().AddHeroFragment();
    battle().AddHeroFragment();
    for (int i = 0; i < 3; ++i) battle().AddHitEnemyCount();
    battle().RecordAddHp(12);
    battle().RecordAddSkill("101");
    battle().RecordAddSkill("102");
    // Skill 102 is gone by the end of the run but still counts for task 5, at the level 4 given
    // here. Skill 101 counts at its held level 3, and the held "passive" entry gives no task 5
    // line.
    battle().RecordRemoveSkill("102", 4);
    world.hero.heldSkills = {{"101", 3}, {"passive", 2}};
    world.hero.normalSkillCounts = {1, 1};
    battle().SaveResumeBattleData();
    test::EventSpy<> ended(wg::BattleEvent::OnBattleEnd());
    // Logs the record's battle time at the moment of the announcement. The 1500 in the last
    // expected line shows that listeners still find the full record. The subscription is kept in a
    // variable so that it lasts through EndBattle.
    const eng::Subscription noted = wg::BattleEvent::OnBattleEnd().Subscribe(
        [this] { log.Add("battle end, resume record at " + std::to_string(battle().ResumeBattleData().battleTime)); });

    battle().EndBattle();

    const std::vector<std::string> expected{
        "currency 1 7",
        "currency 2 2",
        "battle count",
        "level 1 survived 1500",
        "level 1 unlocks after 1500",
        "task 1 lv=1 hero= time=0 skill= count=0",
        "task 2 lv=0 hero=2 time=1500 skill= count=0",
        "task 6 lv=0 hero= time=0 skill= count=1",
        "task 7 lv=0 hero= time=0 skill= count=1",
        "task 9 currency 1 +7",
        "task 9 currency 2 +2",
        "task 10 +3",
        "task 8 +12",
        "task 5 lv=3 hero= time=0 skill=101 count=0",
        "task 5 lv=4 hero= time=0 skill=102 count=0",
        "battle end, resume record at 1500",
    };
    EXPECT_EQ(log.calls, expected);
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::GameOver);
    EXPECT_EQ(ended.calls.size(), 1u);
    // After the announcement the file must be back at time 0 and status 1, so the finished run
    // cannot be taken up again.
    EXPECT_NE(ResumeFile().find(R"("battleStatus":1,"battleTime":0)"), std::string::npos) << ResumeFile();
}

TEST_F(BattleEndTest, TakingsReachTheInventoryTheAccountTheLevelsAndTheTasks) {
    // Puts the real account in place of the one that writes the log, so the takings reach the
    // actual managers.
    battle().SetAccount(std::make_unique<wg::ManagerBattleAccount>());
    AddConfig("TaskConfig", R"({"id":"1","condition":10,"count":3})");
    AddConfig("TaskConfig", R"({"id":"2","condition":10,"count":4})");
    {
        eng::LogCapture unrelatedMissingKinds;
        wg::ConfigManager::Instance()->OnAllConfigLoaded();
    }
    auto& inventory = *wg::InventoryManager::Instance();
    // The starting amounts are noted and the checks compare differences, so the case does not
    // depend on what a new account holds.
    const int coinsBefore = inventory.GetCurrencyCount(wg::CurrencyType::Coin);
    const int fragmentsBefore = inventory.GetCurrencyCount(wg::CurrencyType::Fragment);
    const int battlesBefore = wg::CommonDataManager::Instance()->GetCommonData().battleCount;
    battle().SetBattleHeroId("2");
    battle().PrestartBattle();
    battle().StartBattle();
    BattleSeconds(1500);
    battle().AddCoin(40);
    battle().AddHeroFragment();
    for (int i = 0; i < 3; ++i) battle().AddHitEnemyCount();
    battle().EndBattle();
    auto& levels = *wg::LevelManager::Instance();
    EXPECT_EQ(levels.GetLevelItemStoreData("1").maxLifeTime, 1500);
    EXPECT_TRUE(levels.IsUnlock("3")) << "1500 s opens the next step";
    EXPECT_EQ(inventory.GetCurrencyCount(wg::CurrencyType::Coin), coinsBefore + 40);
    EXPECT_EQ(inventory.GetCurrencyCount(wg::CurrencyType::Fragment), fragmentsBefore + 1);
    EXPECT_EQ(wg::CommonDataManager::Instance()->GetCommonData().battleCount, battlesBefore + 1);
    const auto& tasks = *wg::TaskManager::Instance();
    ASSERT_NE(tasks.GetTaskData("1"), nullptr);
    // Both tasks use condition 10, which counts kills. Three kills complete the task that asks for
    // 3 and leave the one that asks for 4 open.
    EXPECT_EQ(tasks.GetTaskData("1")->state, wg::TaskState::Complete) << "three kills of three";
    EXPECT_EQ(tasks.GetTaskData("2")->state, wg::TaskState::UnComplete) << "three kills of four";
}

TEST_F(BattleEndTest, EndingARunAgainPaysAndCountsNothingMore) {
    battle().SetBattleHeroId("2");
    battle().PrestartBattle();
    battle().StartBattle();
    battle().AddCoin(7);
    test::EventSpy<> ended(wg::BattleEvent::OnBattleEnd());
    battle().EndBattle();
    // A copy taken before the second call; comparing the log with itself afterwards would prove
    // nothing.
    const std::vector<std::string> firstEnd = log.calls;

    battle().EndBattle();

    EXPECT_EQ(log.calls, firstEnd);
    EXPECT_EQ(ended.calls.size(), 1u);
}

// No frame runs between the save and the read, so the write must be finished when the call
// returns. The text is compared in full, so a new, renamed or reordered field in the record
// changes the expected string too.
TEST_F(BattleEndTest, ResumeRecordIsOnDiskBeforeTheFrameEnds) {
    battle().SetBattleHeroId("2");
    battle().PrestartBattle();
    battle().StartBattle();
    BattleSeconds(3);
    battle().AddCoin(9);
    world.hero.hp = 42;
    world.hero.heldSkills = {{"101", 2}};
    battle().CheckSaveResumeBattleData();
    EXPECT_EQ(ResumeFile(), R"({"heroId":"2","levelId":"1","battleStatus":2,"battleTime":3,"coin":9,"fragmentCount":0,)"
                            R"("hitEnemyCount":0,"recoveryHpCount":0,"isKillFinalBoss":false,"hasWatchAdRelive":false,)"
                            R"("hasUseSuperRelive":false,"weaponHurtList":[],"heroHp":42,"heroLv":1,"heroExp":0,)"
                            R"("skillList":[{"skillId":"101","lv":2}]})");
}

// The start and pause flags choose the state the run is in when the save is asked for; `saved`
// tells whether the older record gets replaced.
struct BackgroundCase {
    const char* name;
    bool start;
    bool pause;
    int heroHp;
    bool saved;
};

class BackgroundSaveTest : public BattleEndTest, public testing::WithParamInterface<BackgroundCase> {};

// A record with battle time 77 is planted first. The new run stands at 0 s, so a save removes the
// 77 from the file, and a refused save leaves it there.
TEST_P(BackgroundSaveTest, SavesOnlyWhileTheHeroCanPlayOn) {
    const BackgroundCase& c = GetParam();
    wg::BattleData stored;
    stored.battleStatus = wg::BattleStatus::InPlay;
    stored.battleTime = 77;
    wg::JsonSaveUtils::SaveJson(wg::BattleDataStoreKey, stored);
    // Preparing and starting a run must leave the planted record alone, or the cases that expect
    // no save would fail.
    battle().PrestartBattle();
    if (c.start) battle().StartBattle();
    if (c.pause) battle().PauseBattle();
    world.hero.hp = c.heroHp;
    battle().CheckSaveResumeBattleData();
    const bool kept = ResumeFile().find(R"("battleTime":77)") != std::string::npos;
    EXPECT_EQ(!kept, c.saved) << ResumeFile();
}

// A paused run is saved with 50 HP but not with 0, and a run that was only prepared is not saved
// even with HP left.
INSTANTIATE_TEST_SUITE_P(Cases, BackgroundSaveTest,
                         testing::Values(BackgroundCase{"InPlay", true, false, 50, true},
                                         BackgroundCase{"PausedWithHpLeft", true, true, 50, true},
                                         BackgroundCase{"PausedWhileDead", true, true, 0, false},
                                         BackgroundCase{"NotStarted", false, false, 50, false}),
                         test::kCaseName);

struct ResumableCase {
    const char* name;
    wg::BattleStatus status;
    int heroHp;
    bool resumable;
};

class CanResumeTest : public BattleEndTest, public testing::WithParamInterface<ResumableCase> {};

// Stores a record with the case's status and HP, loads it as the game would, and asks whether it
// may be resumed. Hero and level are filled in so that the outcome rests on status and HP.
TEST_P(CanResumeTest, OffersToResumeOnlyARunThatCanGoOn) {
    const ResumableCase& c = GetParam();
    wg::BattleData stored;
    stored.heroId = "2";
    stored.levelId = "1";
    stored.battleStatus = c.status;
    stored.heroHp = c.heroHp;
    wg::JsonSaveUtils::SaveJson(wg::BattleDataStoreKey, stored);
    battle().LoadResumeBattleData();
    EXPECT_EQ(battle().CanResumeBattle(), c.resumable);
}

using S = wg::BattleStatus;
// HP matters only for a paused run: 5 can go on and 0 cannot. A run in play is resumable even at
// 0, while a prepared or ended one is refused even at 50.
INSTANTIATE_TEST_SUITE_P(Cases, CanResumeTest,
                         testing::Values(ResumableCase{"InPlayEvenWithoutHp", S::InPlay, 0, true},
                                         ResumableCase{"PausedWithHp", S::Pause, 5, true},
                                         ResumableCase{"PausedDead", S::Pause, 0, false},
                                         ResumableCase{"NeverStarted", S::Prepare, 50, false},
                                         ResumableCase{"Ended", S::GameOver, 50, false}),
                         test::kCaseName);

// Level 5 draws on entries 1 to 3 of both spawn tables. The record stands at 150 s, between the
// second and third entry of each, so the restored schedule must have moved past the first entry
// and stopped before the third.
TEST_F(BattleEndTest, RestoredRunContinuesWhereTheRecordLeftOff) {
    AddConfig("LevelConfig",
              R"({"id":"5","level":3,"difficultyLevel":1,"repeatSpawnConfig":"1-3","onceSpawnConfig":"1-3"})");
    for (const char* entry : {R"({"id":"1","spawnTime":0,"interval":3})", R"({"id":"2","spawnTime":100,"interval":3})",
                              R"({"id":"3","spawnTime":200,"interval":3})"})
        AddConfig("MonsterRepeatSpawnConfig", entry);
    for (const char* entry :
         {R"({"id":"1","spawnTime":50})", R"({"id":"2","spawnTime":125})", R"({"id":"3","spawnTime":300})"})
        AddConfig("MonsterOnceSpawnConfig", entry);
    // Status 3 in the record is not carried over: the resumed run waits in Prepare until it is
    // started. Skill 101 appears twice in the hurt list on purpose.
    const char* record =
        R"({"heroId":"2","levelId":"5","battleStatus":3,"battleTime":150,"coin":120,"fragmentCount":4,)"
        R"("hitEnemyCount":980,"recoveryHpCount":35,"isKillFinalBoss":true,"hasWatchAdRelive":true,)"
        R"("hasUseSuperRelive":false,"weaponHurtList":[{"skillId":"101","startTime":0,"endTime":0,"endLv":0,"hurtValue":1},)"
        R"({"skillId":"102","startTime":9,"endTime":0,"endLv":0,"hurtValue":2},)"
        R"({"skillId":"101","startTime":3,"endTime":0,"endLv":0,"hurtValue":40}],)"
        R"("heroHp":88,"heroLv":17,"heroExp":42,"skillList":[]})";
    eng::test::WriteText(DataFile("ResumeBattleData"), record);
    battle().LoadResumeBattleData();
    test::EventSpy<> prestart(wg::BattleEvent::OnBattlePrestart());

    battle().ResumeLastBattle();

    EXPECT_EQ(prestart.calls.size(), 1u);
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Prepare);
    EXPECT_EQ(battle().heroId(), "2");
    EXPECT_EQ(battle().levelId(), "5");
    EXPECT_EQ(battle().BattleTime(), 150);
    EXPECT_EQ(battle().Coin(), 120);
    EXPECT_EQ(battle().HeroFragmentCount(), 4);
    EXPECT_EQ(battle().HitEnemyCount(), 980);
    EXPECT_EQ(battle().RecoveryHpCount(), 35);
    EXPECT_TRUE(battle().IsKillFinalBoss());
    EXPECT_TRUE(battle().HasWatchAdRelive());
    EXPECT_FALSE(battle().HasUseSuperRelife());
    EXPECT_EQ(battle().PlayerData().lv, 17);
    EXPECT_EQ(battle().PlayerData().exp, 42);
    // Three records become two. The later one for 101 overwrites the first in place, so 101 stays
    // ahead of 102 and has start time 3.
    ASSERT_EQ(battle().WeaponHurtDataDict().size(), 2u);
    EXPECT_EQ(battle().WeaponHurtDataDict()[0].skillId, "101");
    EXPECT_EQ(battle().WeaponHurtDataDict()[0].startTime, 3) << "a later record of one skill replaces the earlier";
    EXPECT_EQ(battle().WeaponHurtDataDict()[1].skillId, "102");
    const wg::LevelData& schedule = battle().LevelData();
    ASSERT_NE(schedule.CurRepeatSpawnData().SpawnConfig(), nullptr);
    // Repeating spawns begin at 0, 100 and 200 s, so entry 2 is current at 150 s. The single
    // spawns at 50, 125 and 300 s likewise give entry 2.
    EXPECT_EQ(schedule.CurRepeatSpawnData().SpawnConfig()->id, "2") << "every entry due by 150 s was taken";
    ASSERT_NE(schedule.CurOnceSpawnConfig(), nullptr);
    EXPECT_EQ(schedule.CurOnceSpawnConfig()->id, "2");
    EXPECT_TRUE(schedule.CurRepeatSpawnData().NeedSpawnMonster()) << "a wave comes at once";
}

// The data's values are skill id, start time, end time, end level and total damage. An end time of
// 0 means the weapon has not been removed, and a held level of 0 means the hero does not hold it.
struct HurtCase {
    const char* name;
    wg::WeaponHurtData data;
    int heldLv;
    int battleTime;
    int endLv;
    float perHurt;
};

// Needs no battle fixture, as both figures come from the record and the numbers passed in.
class WeaponHurtTest : public testing::TestWithParam<HurtCase> {};

TEST_P(WeaponHurtTest, ResultScreenFigures) {
    const HurtCase& c = GetParam();
    EXPECT_EQ(c.data.EndLv(c.heldLv), c.endLv);
    EXPECT_FLOAT_EQ(c.data.PerHurt(c.battleTime), c.perHurt);
}

// Damage is divided by the seconds the weapon was held. Removed gives 400 / (30 - 10) = 20 and
// ignores the battle time of 100. StillHeld runs to the current time: 400 / (50 - 10) = 10. A
// weapon gained in the current second would divide by 0, so it counts as one second: 80 / 1 = 80.
// With neither an end level nor a held level, the level shown is 1.
INSTANTIATE_TEST_SUITE_P(Cases, WeaponHurtTest,
                         testing::Values(HurtCase{"Removed", {"1", 10, 30, 5, 400}, 0, 100, 5, 20.0f},
                                         HurtCase{"StillHeld", {"1", 10, 0, 0, 400}, 7, 50, 7, 10.0f},
                                         HurtCase{"NoLongerHeld", {"1", 10, 0, 0, 400}, 0, 50, 1, 10.0f},
                                         HurtCase{
                                             "GainedThisSecondCountsOneSecond", {"1", 50, 0, 0, 80}, 1, 50, 1, 80.0f}),
                         test::kCaseName);

}  // namespace
