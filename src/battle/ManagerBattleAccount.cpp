/*
 * Passes what a battle earns and records on to the singleton managers, holding no state of its
 * own. Currency goes to the inventory, the battle count to the common data, life time, unlock
 * checks and boss kills to the level manager, and task progress to the task manager. Each call
 * looks its manager up through Instance() at that moment, so no manager pointer is kept between
 * calls.
 */
#include "battle/ManagerBattleAccount.h"

#include "meta/CommonDataManager.h"
#include "meta/InventoryManager.h"
#include "meta/LevelManager.h"
#include "meta/TaskManager.h"

namespace wg {

void ManagerBattleAccount::AddCurrencyCount(CurrencyType type, int count) {
    InventoryManager::Instance()->AddCurrencyCount(type, count);
}

void ManagerBattleAccount::RecordBattleCount() { CommonDataManager::Instance()->RecordBattleCount(); }

void ManagerBattleAccount::RecordLifeTime(std::string_view levelId, int battleTime) {
    LevelManager::Instance()->RecordLifeTime(levelId, battleTime);
}

void ManagerBattleAccount::CheckLevelUnlock(std::string_view levelId, int battleTime) {
    LevelManager::Instance()->CheckLevelUnlock(levelId, battleTime);
}

void ManagerBattleAccount::RecordKillBoss(std::string_view levelId) {
    LevelManager::Instance()->RecordKillBoss(levelId);
}

void ManagerBattleAccount::RecordTask(TaskCondition condition, int addCount) {
    TaskManager::Instance()->RecordTask(condition, addCount);
}

void ManagerBattleAccount::RecordTask(TaskCondition condition, CurrencyType currencyType, int count) {
    TaskManager::Instance()->RecordTask(condition, currencyType, count);
}

void ManagerBattleAccount::RecordTask(TaskCondition condition, const TaskConditionParam& param) {
    TaskManager::Instance()->RecordTask(condition, param);
}

}  // namespace wg
