// The end of a run: payout, records and the end-of-battle task reports.
#include "battle/BattleManager.h"
#include "config/ConfigManager.h"
#include "framework/BattleEvent.h"
#include "meta/LevelManager.h"

namespace wg {

namespace {

TaskConditionParam LvParam(int lv) {
    TaskConditionParam param;
    param.lv = lv;
    return param;
}

TaskConditionParam LifeTimeParam(const std::string& heroId, int time) {
    TaskConditionParam param;
    param.heroId = heroId;
    param.time = time;
    return param;
}

TaskConditionParam CountParam(int count) {
    TaskConditionParam param;
    param.count = count;
    return param;
}

TaskConditionParam SkillLvParam(const std::string& skillId, int lv) {
    TaskConditionParam param;
    param.skillId = skillId;
    param.lv = lv;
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
        if (config == nullptr) continue;
        (config->isSuper ? superCount : normalCount) += 1;
    }
    account_->RecordTask(TaskCondition::HeroLv, LvParam(playerData_->lv));
    account_->RecordTask(TaskCondition::LifeTime,
                         LifeTimeParam(playerData_->heroId, battleTime_));
    account_->RecordTask(TaskCondition::NormalSkillCountInEnd, CountParam(normalCount));
    account_->RecordTask(TaskCondition::SuperSkillCountInEnd, CountParam(superCount));
    account_->RecordTask(TaskCondition::AddCurrencyCount, CurrencyType::Coin, coin_);
    account_->RecordTask(TaskCondition::AddCurrencyCount, CurrencyType::Fragment, heroFragmentCount_);
    account_->RecordTask(TaskCondition::EnemyCount, hitEnemyCount_);
    account_->RecordTask(TaskCondition::AddHp, recoveryHpCount_);
    for (const WeaponHurtData& data : weaponHurtDataDict_) {
        account_->RecordTask(TaskCondition::SkillLv,
                             SkillLvParam(data.skillId, data.EndLv(HeldSkillLv(data.skillId))));
    }
}

int BattleManager::HeldSkillLv(std::string_view skillId) {
    for (const SkillLv& held : World().Hero().HeldSkills()) {
        if (held.skillId == skillId) return held.lv;
    }
    return 0;
}

}  // namespace wg
