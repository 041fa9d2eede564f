#include "battle/ManagerBattleAccount.h"

#include "engine/core/Log.h"

namespace wg {

// SEAM: the inventory, account-data and task managers do not offer these
// operations yet; until they do, the payout is reported and dropped.

void ManagerBattleAccount::AddCurrencyCount(CurrencyType type, int count) {
    eng::Log::Warning("背包未接入, 货币 {} 数量 {} 未入账", static_cast<int>(type), count);
}

void ManagerBattleAccount::RecordBattleCount() { eng::Log::Warning("账户数据未接入, 战斗次数未记录"); }

void ManagerBattleAccount::RecordTask(TaskCondition condition, int /*addCount*/) {
    eng::Log::Warning("任务未接入, 条件 {} 未记录", static_cast<int>(condition));
}

void ManagerBattleAccount::RecordTask(TaskCondition condition, CurrencyType /*currencyType*/, int /*count*/) {
    eng::Log::Warning("任务未接入, 条件 {} 未记录", static_cast<int>(condition));
}

void ManagerBattleAccount::RecordTask(TaskCondition condition, const TaskConditionParam& /*param*/) {
    eng::Log::Warning("任务未接入, 条件 {} 未记录", static_cast<int>(condition));
}

}  // namespace wg
