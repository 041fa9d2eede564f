#pragma once
// The account as the game's managers keep it: the inventory, the account data,
// the level progress and the tasks.
#include "battle/IBattleAccount.h"

namespace wg {

class ManagerBattleAccount final : public IBattleAccount {
public:
    void AddCurrencyCount(CurrencyType type, int count) override;
    void RecordBattleCount() override;
    void RecordLifeTime(std::string_view levelId, int battleTime) override;
    void CheckLevelUnlock(std::string_view levelId, int battleTime) override;
    void RecordKillBoss(std::string_view levelId) override;
    void RecordTask(TaskCondition condition, int addCount) override;
    void RecordTask(TaskCondition condition, CurrencyType currencyType, int count) override;
    void RecordTask(TaskCondition condition, const TaskConditionParam& param) override;
};

}  // namespace wg
