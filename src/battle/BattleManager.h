#pragma once
// The battle run: its status, the battle clock in whole seconds, the hero's
// battle level, the spawn schedule, the takings and statistics, the revive
// flags and the resume record that lets an interrupted run continue.
// The resume record is read when the manager is created and written at once,
// never delayed: it is written as the application goes to the background.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleData.h"
#include "battle/BattleStatus.h"
#include "battle/IBattleAccount.h"
#include "battle/IBattleWorld.h"
#include "battle/LevelData.h"
#include "battle/PlayerData.h"
#include "battle/WeaponHurtData.h"
#include "engine/coro/Coroutine.h"
#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"

namespace wg {

class BattleManager : public MonoSingleton<BattleManager> {
public:
    static constexpr std::string_view kTypeName = "BattleManager";

    // Collaborators. The battle scene attaches itself for the time it lives and
    // detaches (nullptr) before it is destroyed. The account is owned.
    void SetBattleWorld(IBattleWorld* world) { world_ = world; }
    void SetAccount(std::unique_ptr<IBattleAccount> account) { account_ = std::move(account); }

    // The hero and level of the next or current run.
    void SetBattleHeroId(std::string_view id) { heroId_ = std::string(id); }
    void SetBattleLevelId(std::string_view id) { levelId_ = std::string(id); }
    const std::string& heroId() const { return heroId_; }
    const std::string& levelId() const { return levelId_; }
    // The next run start restores the resume record instead of starting fresh.
    bool IsResumeBattle() const { return isResumeBattle_; }
    void SetIsResumeBattle(bool resume) { isResumeBattle_ = resume; }

    // The seed the next run start gives the one random source; unset: one drawn
    // from it. Replays set the recorded seed so the run plays out the same.
    void SetNextRunSeed(std::optional<std::uint64_t> seed) { nextRunSeed_ = seed; }
    // The seed of the current run.
    std::uint64_t RunSeed() const { return runSeed_; }

    // Run control.
    void PrestartBattle();
    void ResumeLastBattle();
    void StartBattle();
    // Only from InPlay; otherwise nothing.
    void PauseBattle();
    // Only from Pause; otherwise nothing.
    void ResumeBattle();
    // Ends the run, pays the takings into the account and records progress;
    // once per run (a second call is logged and does nothing).
    void EndBattle();
    // A won run: pause, offer no revive, show the game-over panel.
    void EndBattleNow();
    // A run that ends without its result screen: EndBattle, then back to the lobby.
    void EndBattleToLobby();
    // "GameOver_Panel"; when it cannot open, the run ends at once (EndBattleToLobby).
    static void OpenGameOverPanel();

    // Takings and statistics.
    void AddExp(int exp);
    void AddCoin(int c);
    void AddHeroFragment();
    void AddHitEnemyCount();
    void RecordAddHp(int hp) { recoveryHpCount_ += hp; }
    // The payout of a collected pickup, by its kind.
    void AddItem(std::string_view itemId, int value);
    void RecordKillFinalBoss();
    void RecordAddSkill(std::string_view id);
    void RecordRemoveSkill(std::string_view id, int lv);
    void RecordSkillHurt(std::string_view id, int hurt);
    // Black cover, then the boss arena `id` with its one-off entry, on scaled time.
    void EnterBossDoor(std::string_view id, std::string_view onceCreateConfigId);

    // Resume record.
    // Reads the record and repairs it (see RepairLoadedBattleData); a repaired record is written back at once.
    void LoadResumeBattleData();
    void SaveResumeBattleData();
    // Saves only while a live hero can still play on: in play, or paused with hp left.
    void CheckSaveResumeBattleData();
    void ClearResumeBattleData();
    bool CanResumeBattle() const;

    const wg::PlayerData& PlayerData() const { return *playerData_; }
    wg::PlayerData& PlayerData() { return *playerData_; }
    const wg::LevelData& LevelData() const { return levelData_; }
    wg::LevelData& LevelData() { return levelData_; }
    const BattleData& ResumeBattleData() const { return resumeBattleData_.data(); }
    wg::BattleStatus BattleStatus() const { return battleStatus_; }
    bool IsInPlay() const { return battleStatus_ == BattleStatus::InPlay; }
    int BattleTime() const { return battleTime_; }
    int Coin() const { return coin_; }
    int HeroFragmentCount() const { return heroFragmentCount_; }
    int HitEnemyCount() const { return hitEnemyCount_; }
    int RecoveryHpCount() const { return recoveryHpCount_; }
    bool IsKillFinalBoss() const { return isKillFinalBoss_; }
    bool HasWatchAdRelive() const { return hasWatchAdRelive_; }
    void SetHasWatchAdRelive(bool used) { hasWatchAdRelive_ = used; }
    bool HasUseSuperRelife() const { return hasUseSuperRelife_; }
    void SetHasUseSuperRelife(bool used) { hasUseSuperRelife_ = used; }
    // Per weapon skill, in the order the skills were first gained.
    const std::vector<WeaponHurtData>& WeaponHurtDataDict() const { return weaponHurtDataDict_; }

protected:
    void OnAwake() override;
    // The battle clock.
    void Update() override;

private:
    void ResetTakings();
    void SeedRun();
    void RecordEndBattleTask();
    int HeldSkillLv(std::string_view skillId);
    WeaponHurtData* FindWeaponHurtData(std::string_view skillId);
    eng::Coroutine BossDoorSequence(std::string bossMapId, std::string onceCreateConfigId);
    IBattleWorld& World() const;

    IBattleWorld* world_ = nullptr;  // non-owning, see SetBattleWorld
    std::unique_ptr<IBattleAccount> account_;

    // Replaced at each run start; kept in place so readers' references stay valid.
    std::optional<wg::PlayerData> playerData_{std::in_place};
    wg::LevelData levelData_;
    SavedRecord<BattleData> resumeBattleData_{*this, BattleDataStoreKey};
    wg::BattleStatus battleStatus_ = BattleStatus::Prepare;
    int battleTime_ = 0;  // seconds
    int coin_ = 0;
    int heroFragmentCount_ = 0;
    int recoveryHpCount_ = 0;
    int hitEnemyCount_ = 0;
    bool isKillFinalBoss_ = false;
    bool hasWatchAdRelive_ = false;
    bool hasUseSuperRelife_ = false;
    std::vector<WeaponHurtData> weaponHurtDataDict_;
    float dtTime_ = 0.0f;  // scaled seconds towards the next battle second
    bool isResumeBattle_ = false;
    std::optional<std::uint64_t> nextRunSeed_;
    std::uint64_t runSeed_ = 0;
    std::string heroId_ = "1";
    std::string levelId_ = "1";
};

}  // namespace wg
