#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/json/Reflect.h"
#include "meta/TaskData.h"

namespace wg {

inline constexpr std::string_view TaskDataStoreKey = "TaskData";

struct TaskDataStore {
    std::vector<TaskData> taskDataList;
    std::int64_t lastRefreshDailyTaskTime = 0;  // Unix seconds of the last daily reset
    ENG_REFLECT(TaskDataStore, taskDataList, lastRefreshDailyTaskTime)
};

// Brings a loaded store back into the shapes the game writes: one record per task id
// (the first wins), counts not below 0, a reset time not before 1970, and known
// states only. An unknown state reads as Received once the reward was claimed (so a
// damaged file never pays twice) and as UnComplete otherwise. Returns whether
// anything changed.
bool RepairLoadedTaskDataStore(TaskDataStore& store);

}  // namespace wg
