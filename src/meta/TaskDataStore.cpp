/*
 * Repairs a loaded task store by rebuilding its list in the same order, and tells the caller
 * whether a save is needed. It has to run before TaskManager indexes the list, because dropping a
 * duplicate shifts the positions after it.
 */
#include "meta/TaskDataStore.h"

#include <unordered_set>

#include "framework/LoadRepair.h"

namespace wg {
namespace {

bool IsKnownState(TaskState state) {
    return state == TaskState::UnComplete || state == TaskState::Complete || state == TaskState::Received;
}

}  // namespace

bool RepairLoadedTaskDataStore(TaskDataStore& store) {
    bool changed = RepairNotNegative(store.lastRefreshDailyTaskTime);
    std::unordered_set<std::string> seenIds;
    std::vector<TaskData> kept;
    kept.reserve(store.taskDataList.size());
    for (TaskData& data : store.taskDataList) {
        if (!seenIds.insert(data.id).second) {
            changed = true;
            continue;
        }
        changed |= RepairNotNegative(data.count);
        changed |= RepairNotNegative(data.receiveCount);
        if (!IsKnownState(data.state)) {
            // Relies on the count repaired above: an unknown state with 2 claims becomes Received,
            // with 0 claims UnComplete.
            data.state = data.receiveCount > 0 ? TaskState::Received : TaskState::UnComplete;
            changed = true;
        }
        kept.push_back(std::move(data));
    }
    store.taskDataList = std::move(kept);
    return changed;
}

}  // namespace wg
