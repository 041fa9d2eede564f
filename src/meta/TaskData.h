#pragma once
#include <string>

#include "engine/json/Reflect.h"
#include "meta/TaskState.h"

namespace wg {

// The player's progress on one configured task.
struct TaskData {
    std::string id;
    TaskState state = TaskState::UnComplete;
    int count = 0;  // progress of counted conditions
    int receiveCount = 0;
    ENG_REFLECT(TaskData, id, state, count, receiveCount)
};

}  // namespace wg
