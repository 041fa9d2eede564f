#pragma once

namespace wg {

enum class TaskState : int {
    UnComplete = 0,
    Complete = 1,  // goal reached, reward not yet claimed
    Received = 2,
};

}  // namespace wg
