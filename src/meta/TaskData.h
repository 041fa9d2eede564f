#pragma once
#include <string>

#include "engine/json/Reflect.h"
#include "meta/TaskState.h"

namespace wg {

struct TaskConfig;

// The player's progress on one configured task. Only TaskManager changes it; the
// manager announces every change on the task's update channel.
struct TaskData {
    std::string id;
    TaskState state = TaskState::UnComplete;
    int count = 0;  // progress of counted conditions
    int receiveCount = 0;

    void AddCount(int c);
    // Back to the start (state and count 0) unless the task is still in progress;
    // returns whether it changed.
    bool Uncomplete();
    void Complete() { state = TaskState::Complete; }
    // Counts the claim; a repeatable task is in progress again at once, its count kept.
    void Receive(const TaskConfig& config);
    // Whether the next (or the shown) claim pays the special first reward.
    bool NeedShowFirstSpecialReward(const TaskConfig& config) const;

    ENG_REFLECT(TaskData, id, state, count, receiveCount)
};

}  // namespace wg
