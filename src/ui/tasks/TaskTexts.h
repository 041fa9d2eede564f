#pragma once
// The texts a task shows in every list: its description with the progress
// filled in, and its reward.
#include <string>

#include "meta/TaskConfig.h"
#include "meta/TaskData.h"
#include "meta/TaskReward.h"

namespace wg::TaskTexts {

// The goal in the description's {1}: the amount for currency tasks, else `count`.
int Target(const TaskConfig& config);
// `desc` with {0} = the progress clamped to 0…target and {1} = the target. A
// task whose goal was reached shows it reached, also for the conditions that
// are tested against a battle's values rather than counted.
std::string Progress(const TaskConfig& config, const TaskData& data);
// The progress as a share of the goal, 0…1, by the same rule.
float ProgressRatio(const TaskConfig& config, const TaskData& data);

// "获得金币x300", or "解锁" with the hero's or the skill's name.
std::string RewardText(const TaskReward& reward);

}  // namespace wg::TaskTexts
