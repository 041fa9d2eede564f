#include "battle/ManagerBattleAccount.h"

#include "engine/core/Log.h"
#include "meta/CommonDataManager.h"
#include "meta/InventoryManager.h"

namespace wg {

void ManagerBattleAccount::AddCurrencyCount(CurrencyType type, int count) {
    InventoryManager::Instance()->AddCurrencyCount(type, count);
}

void ManagerBattleAccount::RecordBattleCount() {
    CommonDataManager::Instance()->RecordBattleCount();
}

// SEAM: the task manager does not take progress reports yet; until it does,
// the end-of-battle reports are logged and dropped.

void ManagerBattleAccount::RecordTask(TaskCondition condition, int /*addCount*/) {
    eng::Log::Warning("任务未接入, 条件 {} 未记录", static_cast<int>(condition));
}

void ManagerBattleAccount::RecordTask(TaskCondition condition, CurrencyType /*currencyType*/,
                                      int /*count*/) {
    eng::Log::Warning("任务未接入, 条件 {} 未记录", static_cast<int>(condition));
}

void ManagerBattleAccount::RecordTask(TaskCondition condition,
                                      const TaskConditionParam& /*param*/) {
    eng::Log::Warning("任务未接入, 条件 {} 未记录", static_cast<int>(condition));
}

}  // namespace wg
