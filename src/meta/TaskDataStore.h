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

}  // namespace wg
