// The end of a run: payout, records and the end-of-battle task reports.
#include "battle/BattleEvent.h"
#include "battle/BattleManager.h"
#include "config/ConfigManager.h"
#include "meta/LevelManager.h"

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
    battleStatus_ = BattleStatus::GameOver;
    account_->AddCurrencyCount(CurrencyType::Coin, coin_);
    account_->AddCurrencyCount(CurrencyType::Fragment, heroFragmentCount_);
    account_->RecordBattleCount();
    LevelManager& levels = *LevelManager::Instance();
    levels.RecordLifeTime(levelId_, battleTime_);
    levels.CheckLevelUnlock(levelId_, battleTime_);
    RecordEndBattleTask();
    BattleEvent::OnBattleEnd().Invoke();
    ClearResumeBattleData();
}

void BattleManager::RecordEndBattleTask() {
    int normalCount = 0;
    int superCount = 0;
    const auto& skills = ConfigManager::Instance()->SkillConfigData();
    for (const std::string& id : World().Hero().NormalSkillIds()) {
        const SkillConfig* config = skills.Get(id);
        if (config == nullptr)
            continue;
        (config->isSuper ? superCount : normalCount) += 1;
    }
    account_->RecordTask(TaskCondition::HeroLv, Param([&](auto& p) { p.lv = playerData_->lv; }));
    account_->RecordTask(TaskCondition::LifeTime, Param([&](auto& p) {
                             p.heroId = playerData_->heroId;
                             p.time = battleTime_;
                         }));
    account_->RecordTask(TaskCondition::NormalSkillCountInEnd,
                         Param([&](auto& p) { p.count = normalCount; }));
    account_->RecordTask(TaskCondition::SuperSkillCountInEnd,
                         Param([&](auto& p) { p.count = superCount; }));
    account_->RecordTask(TaskCondition::AddCurrencyCount, CurrencyType::Coin, coin_);
    account_->RecordTask(TaskCondition::AddCurrencyCount, CurrencyType::Fragment,
                         heroFragmentCount_);
    account_->RecordTask(TaskCondition::EnemyCount, hitEnemyCount_);
    account_->RecordTask(TaskCondition::AddHp, recoveryHpCount_);
    for (const WeaponHurtData& data : weaponHurtDataDict_) {
        account_->RecordTask(TaskCondition::SkillLv, Param([&](auto& p) {
                                 p.skillId = data.skillId;
                                 p.lv = data.EndLv(HeldSkillLv(data.skillId));
                             }));
    }
}

int BattleManager::HeldSkillLv(std::string_view skillId) {
    for (const SkillLv& held : World().Hero().HeldSkills()) {
        if (held.skillId == skillId)
            return held.lv;
    }
    return 0;
}

}  // namespace wg
