/*
 * Drives a battle run from preparation to settlement and keeps its resume record. PrestartBattle
 * or ResumeLastBattle builds the player and level data with the status at Prepare, StartBattle
 * sets the clock going, and Update advances time and spawning while the status is InPlay. The
 * totals live in members, are copied to the record by SaveResumeBattleData and are read back by
 * ResumeLastBattle. World() needs an attached battle scene, so methods that use the hero must run
 * while one is present.
 */
#include "battle/BattleManager.h"

#include <cassert>

#include "battle/BattleEvent.h"
#include "battle/BattlePanelNames.h"
#include "battle/ManagerBattleAccount.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "framework/IPanelOpener.h"
#include "framework/SceneFlow.h"

namespace wg {

void BattleManager::OnAwake() {
    account_ = std::make_unique<ManagerBattleAccount>();
    LoadResumeBattleData();
}

void BattleManager::Update() {
    if (battleStatus_ != BattleStatus::InPlay) return;
    // With 0.9 s saved up and a 0.3 s frame the sum is 1.2: one second is counted and 0.2 stays
    // for the next frame.
    dtTime_ += eng::Runtime::Get().time().deltaTime();
    // At most one battle second per frame: a long frame's remainder carries over.
    if (dtTime_ < 1.0f) return;
    dtTime_ -= 1.0f;
    battleTime_ += 1;
    // The time has already moved on, so the spawn checks and the event below work with the same
    // new second.
    levelData_.CheckNextRepeatSpawnConfig(battleTime_, false);
    levelData_.CheckNextOnceSpawnConfig(battleTime_, false);
    levelData_.AddTime(1);
    BattleEvent::OnBattleTimeChange().Invoke(battleTime_);
}

void BattleManager::ResetTakings() {
    weaponHurtDataDict_.clear();
    dtTime_ = 0.0f;
    battleTime_ = 0;
    coin_ = 0;
    heroFragmentCount_ = 0;
    recoveryHpCount_ = 0;
    hitEnemyCount_ = 0;
    isKillFinalBoss_ = false;
    hasWatchAdRelive_ = false;
    hasUseSuperRelife_ = false;
    battleStatus_ = BattleStatus::Prepare;
}

void BattleManager::SeedRun() {
    eng::Random& random = eng::Random::Shared();
    // A preset seed serves one run: it is cleared below, and the run after it draws a random one.
    runSeed_ = nextRunSeed_ ? *nextRunSeed_ : random.NextU32();
    nextRunSeed_.reset();
    random.Seed(runSeed_);
}

void BattleManager::PrestartBattle() {
    // Seeding comes first, so draws from the shared generator during the setup below already
    // follow runSeed_.
    SeedRun();
    ResetTakings();
    playerData_.emplace();
    playerData_->InitHero(heroId_);
    levelData_ = wg::LevelData();
    levelData_.InitLevelId(levelId_);
    BattleEvent::OnBattlePrestart().Invoke();
}

void BattleManager::LoadResumeBattleData() {
    resumeBattleData_.Load();
    // Written back just when something was repaired, so the stored copy matches the one in memory.
    if (RepairLoadedBattleData(resumeBattleData_.data())) resumeBattleData_.SaveNow();
}

// Rebuilds the saved run in place of PrestartBattle. The status is left at Prepare until
// StartBattle, and the record's heroHp and skillList are not applied here.
void BattleManager::ResumeLastBattle() {
    const BattleData& record = resumeBattleData_.data();
    // The record stores no seed, so the resumed run gets a new one instead of repeating the
    // interrupted run's sequence.
    SeedRun();
    ResetTakings();
    for (const WeaponHurtData& hurt : record.weaponHurtList) {
        // Keeps one entry per skill: if the record lists a skill twice, the later entry overwrites
        // the earlier.
        if (WeaponHurtData* known = FindWeaponHurtData(hurt.skillId)) {
            *known = hurt;
        } else {
            weaponHurtDataDict_.push_back(hurt);
        }
    }
    coin_ = record.coin;
    heroFragmentCount_ = record.fragmentCount;
    recoveryHpCount_ = record.recoveryHpCount;
    hitEnemyCount_ = record.hitEnemyCount;
    isKillFinalBoss_ = record.isKillFinalBoss;
    battleTime_ = record.battleTime;
    hasWatchAdRelive_ = record.hasWatchAdRelive;
    hasUseSuperRelife_ = record.hasUseSuperRelive;

    playerData_.emplace();
    heroId_ = record.heroId;
    playerData_->InitHero(heroId_);
    playerData_->lv = record.heroLv;
    playerData_->exp = record.heroExp;

    levelData_ = wg::LevelData();
    levelId_ = record.levelId;
    levelData_.InitLevelId(levelId_);
    // Needs the restored battleTime_ and the initialized level; passes true where the per-second
    // calls in Update pass false.
    levelData_.CheckNextRepeatSpawnConfig(battleTime_, true);
    levelData_.CheckNextOnceSpawnConfig(battleTime_, true);
    BattleEvent::OnBattlePrestart().Invoke();
}

void BattleManager::StartBattle() {
    battleStatus_ = BattleStatus::InPlay;
    BattleEvent::OnBattleStart().Invoke();
}

void BattleManager::PauseBattle() {
    // A repeated pause, or one outside play, changes nothing and sends no event; ResumeBattle
    // mirrors this for Pause.
    if (battleStatus_ != BattleStatus::InPlay) return;
    battleStatus_ = BattleStatus::Pause;
    BattleEvent::OnBattlePause().Invoke();
}

void BattleManager::ResumeBattle() {
    if (battleStatus_ != BattleStatus::Pause) return;
    battleStatus_ = BattleStatus::InPlay;
    BattleEvent::OnBattleResume().Invoke();
}

void BattleManager::EndBattleNow() {
    PauseBattle();
    // Both revive flags are marked as used before the panel opens.
    hasWatchAdRelive_ = true;
    hasUseSuperRelife_ = true;
    OpenGameOverPanel();
}

void BattleManager::OpenGameOverPanel() {
    Panels::OpenUIOrSkip(kGameOverPanel, {}, [] {
        // The manager is looked up when the callback runs, not captured, so a callback arriving
        // after it is gone does nothing.
        if (BattleManager* battle = Instance()) battle->EndBattleToLobby();
    });
}

void BattleManager::EndBattleToLobby() {
    // Settling must come before the scene change, because the task reports read the hero from the
    // battle world.
    EndBattle();
    SceneFlow::EnterLobbyScene();
}

void BattleManager::SaveResumeBattleData() {
    IBattleHero& hero = World().Hero();
    BattleData& record = resumeBattleData_.data();
    // Restores the defaults first, so a field not assigned below cannot carry over from an earlier
    // save.
    record.Reset();
    record.heroId = heroId_;
    record.levelId = levelId_;
    record.battleStatus = battleStatus_;
    record.battleTime = battleTime_;
    record.coin = coin_;
    record.fragmentCount = heroFragmentCount_;
    record.hitEnemyCount = hitEnemyCount_;
    record.recoveryHpCount = recoveryHpCount_;
    record.isKillFinalBoss = isKillFinalBoss_;
    record.hasWatchAdRelive = hasWatchAdRelive_;
    record.hasUseSuperRelive = hasUseSuperRelife_;
    record.weaponHurtList = weaponHurtDataDict_;
    record.heroHp = hero.Hp();
    record.heroLv = playerData_->lv;
    record.heroExp = playerData_->exp;
    record.skillList = hero.HeldSkills();
    resumeBattleData_.SaveNow();
}

void BattleManager::CheckSaveResumeBattleData() {
    // A run in play is saved without an hp check, a paused one just while the hero has hp. Pausing
    // at 0 hp therefore leaves the stored record as it was.
    const bool alive =
        battleStatus_ == BattleStatus::InPlay || (battleStatus_ == BattleStatus::Pause && World().Hero().Hp() > 0);
    if (alive) SaveResumeBattleData();
}

void BattleManager::ClearResumeBattleData() {
    resumeBattleData_.data().Reset();
    resumeBattleData_.SaveNow();
}

// Applies the paused-hero rule of CheckSaveResumeBattleData to the stored record: Pause with
// heroHp 0 is refused, and so are Prepare and GameOver.
bool BattleManager::CanResumeBattle() const {
    const BattleData& record = resumeBattleData_.data();
    return record.battleStatus == BattleStatus::InPlay ||
           (record.battleStatus == BattleStatus::Pause && record.heroHp > 0);
}

void BattleManager::EnterBossDoor(std::string_view id, std::string_view onceCreateConfigId) {
    // The views are copied into strings because the coroutine outlives this call and the caller's
    // text may not.
    StartCoroutine(BossDoorSequence(std::string(id), std::string(onceCreateConfigId)));
}

// Swaps in the boss map behind a black panel: 0.2 s to cover the screen, the change itself, then
// 0.8 s before uncovering. The strings are taken by value so they live in the coroutine across the
// waits.
eng::Coroutine BattleManager::BossDoorSequence(std::string bossMapId, std::string onceCreateConfigId) {
    Panels::OpenUI(kBlackPanel);
    co_await eng::WaitForSeconds(0.2f);
    // The scene may have been left behind the black cover.
    if (world_ != nullptr) {
        world_->CreateBossMap(bossMapId);
        world_->Hero().SetPosition({});
        world_->RemoveAllEnemy();
        world_->UpdateCameraBound();
        world_->SetBoundSize(true, true);
        world_->CreateOnceSpawnById(onceCreateConfigId);
    }
    co_await eng::WaitForSeconds(0.8f);
    // Outside the world check, so the cover is also removed when the battle scene has gone.
    Panels::CloseUI(kBlackPanel);
}

IBattleWorld& BattleManager::World() const {
    // Asserts are compiled out under NDEBUG, so callers must make sure a world is attached;
    // BossDoorSequence tests world_ itself for this reason.
    assert(world_ != nullptr && "the battle scene must attach itself with BattleManager::SetBattleWorld");
    return *world_;
}

}  // namespace wg
