#pragma once
// Whether one report meets a task's goal, by the task's condition.
#include "meta/TaskConditionParam.h"
#include "meta/TaskConfig.h"

namespace wg {

// `count` is the task's accumulated progress; `param` the values of the report (all
// empty for counting reports). A condition the game does not know never completes.
bool CheckTaskComplete(const TaskConfig& config, int count, const TaskConditionParam& param);

}  // namespace wg
