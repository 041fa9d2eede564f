/*
 * Moves one task's record between its states and saturates its counters, so a huge total stops at
 * the limit instead of wrapping negative. Saving and announcing the change are left to
 * TaskManager.
 */
#include "meta/TaskData.h"

#include "engine/core/Saturating.h"
#include "meta/TaskConfig.h"

namespace wg {

void TaskData::AddCount(int c) { count = eng::SaturatingAdd(count, c); }

bool TaskData::Uncomplete() {
    if (state == TaskState::UnComplete) return false;
    state = TaskState::UnComplete;
    count = 0;
    return true;
}

void TaskData::Receive(const TaskConfig& config) {
    receiveCount = eng::SaturatingAdd(receiveCount, 1);
    state = config.canRepeat ? TaskState::UnComplete : TaskState::Received;
}

bool TaskData::NeedShowFirstSpecialReward(const TaskConfig& config) const {
    if (!config.hasFirstSpecialReward) return false;
    switch (state) {
        case TaskState::UnComplete: return true;
        case TaskState::Complete: return receiveCount == 0;
        // The 1 is the claim just made, so the special reward stays on show after it.
        case TaskState::Received: return receiveCount == 1;
    }
    return false;
}

}  // namespace wg
