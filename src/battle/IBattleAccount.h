#pragma once
// Where the end of a run pays out and reports to the account: currencies,
// the battle count and task progress.
#include "meta/TaskCondition.h"
#include "meta/TaskConditionParam.h"
#include "types/CurrencyType.h"

namespace wg {

class IBattleAccount {
public:
    virtual ~IBattleAccount() = default;

    virtual void AddCurrencyCount(CurrencyType type, int count) = 0;
    virtual void RecordBattleCount() = 0;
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
