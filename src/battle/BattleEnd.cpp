// The end of a run: payout, records and the end-of-battle task reports.
#include "battle/BattleEvent.h"
#include "battle/BattleManager.h"
#include "engine/core/Log.h"

namespace wg {

namespace {

// A report's values: only the fields its condition reads are set.
template <class SetFields>
TaskConditionParam Param(SetFields setFields) {
    TaskConditionParam param;
    setFields(param);
    return param;
}

}  // namespace

void BattleManager::EndBattle() {
    // A second call (a double tap on the confirm) would pay and count the run again.
    if (battleStatus_ == BattleStatus::GameOver) {
        eng::Log::Warning("战斗已结算，忽略重复结算: {}", levelId_);
        return;
    }
    // Set before the payout and the event, so a listener of OnBattleEnd that calls EndBattle again
    // returns at the guard above.
    battleStatus_ = BattleStatus::GameOver;
    account_->AddCurrencyCount(CurrencyType::Coin, coin_);
    account_->AddCurrencyCount(CurrencyType::Fragment, heroFragmentCount_);
    account_->RecordBattleCount();
    account_->RecordLifeTime(levelId_, battleTime_);
    account_->CheckLevelUnlock(levelId_, battleTime_);
    // Reads the hero and this run's totals, so it needs the battle world still attached.
    RecordEndBattleTask();
    BattleEvent::OnBattleEnd().Invoke();
    // Saves the record with status Prepare, which CanResumeBattle refuses, so a settled run cannot
    // be continued and paid again.
    ClearResumeBattleData();
}

// Reports the run's final totals to the account, one call per condition, then one SkillLv report
// for each weapon damage record. With three records, three SkillLv reports follow the fixed ones.
void BattleManager::RecordEndBattleTask() {
    const NormalSkillCounts weapons = World().Hero().CountNormalSkills();
    account_->RecordTask(TaskCondition::HeroLv, Param([&](auto& p) { p.lv = playerData_->lv; }));
    account_->RecordTask(TaskCondition::LifeTime, Param([&](auto& p) {
                             p.heroId = playerData_->heroId;
                             p.time = battleTime_;
                         }));
    account_->RecordTask(TaskCondition::NormalSkillCountInEnd, Param([&](auto& p) { p.count = weapons.normal; }));
    account_->RecordTask(TaskCondition::SuperSkillCountInEnd, Param([&](auto& p) { p.count = weapons.super; }));
    account_->RecordTask(TaskCondition::AddCurrencyCount, CurrencyType::Coin, coin_);
    account_->RecordTask(TaskCondition::AddCurrencyCount, CurrencyType::Fragment, heroFragmentCount_);
    account_->RecordTask(TaskCondition::EnemyCount, hitEnemyCount_);
    account_->RecordTask(TaskCondition::AddHp, recoveryHpCount_);
    for (const WeaponHurtData& data : weaponHurtDataDict_) {
        account_->RecordTask(TaskCondition::SkillLv, Param([&](auto& p) {
                                 p.skillId = data.skillId;
                                 // The level held now is handed to EndLv; a skill the hero no
                                 // longer holds passes 0.
                                 p.lv = data.EndLv(HeldSkillLv(data.skillId));
                             }));
    }
}

// Linear search through the hero's held skills, where the first match wins; 0 stands for a skill
// that is not held.
int BattleManager::HeldSkillLv(std::string_view skillId) {
    for (const SkillLv& held : World().Hero().HeldSkills()) {
        if (held.skillId == skillId) return held.lv;
    }
    return 0;
}

}  // namespace wg
