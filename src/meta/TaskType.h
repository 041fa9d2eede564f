#pragma once

namespace wg {

// Which list a task belongs to.
enum class TaskType : int {
    Achievement = 0,
    Daily = 1,  // reset every day
    Cumulative = 2,
    ShareAct = 3,
};

}  // namespace wg
