#pragma once

namespace wg {

enum class TaskRewardType : int {
    Skill = 1,  // unlocks a skill for level-up offers
    Hero = 2,
    Currency = 3,
};

}  // namespace wg
