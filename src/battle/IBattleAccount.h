#pragma once
// Where the end of a run pays out and reports to the account: currencies,
// the battle count, the level's progress and task progress.
#include <string_view>

#include "meta/TaskCondition.h"
#include "meta/TaskConditionParam.h"
#include "types/CurrencyType.h"

namespace wg {

class IBattleAccount {
public:
    virtual ~IBattleAccount() = default;

    virtual void AddCurrencyCount(CurrencyType type, int count) = 0;
    virtual void RecordBattleCount() = 0;
    // The level's longest survival, in battle seconds.
    virtual void RecordLifeTime(std::string_view levelId, int battleTime) = 0;
    // Opens the levels that surviving `battleTime` on `levelId` earns.
    virtual void CheckLevelUnlock(std::string_view levelId, int battleTime) = 0;
    virtual void RecordKillBoss(std::string_view levelId) = 0;
    // Adds to the count of the condition's open tasks.
    virtual void RecordTask(TaskCondition condition, int addCount) = 0;
    // The same, for tasks counting that currency only.
    virtual void RecordTask(TaskCondition condition, CurrencyType currencyType, int count) = 0;
    // Tests the condition's open tasks against the values, adding nothing.
    virtual void RecordTask(TaskCondition condition, const TaskConditionParam& param) = 0;

protected:
    IBattleAccount() = default;
    IBattleAccount(const IBattleAccount&) = default;
    IBattleAccount& operator=(const IBattleAccount&) = default;
};

}  // namespace wg
