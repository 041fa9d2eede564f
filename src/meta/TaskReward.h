#pragma once
// What claiming a task pays: its reward, or the special first reward while due.
#include <string>

#include "meta/TaskConfig.h"
#include "meta/TaskData.h"

namespace wg {

struct TaskReward {
    TaskRewardType type = TaskRewardType::Currency;
    CurrencyCount currency;
    std::string heroId;
    std::string skillId;

    static TaskReward Normal(const TaskConfig& config) {
        return {config.rewardType, config.rewardCurrencyCount, config.rewardHeroId, config.rewardSkillId};
    }
    // Read before the claim: claiming moves the special reward on to the normal one.
    static TaskReward Next(const TaskConfig& config, const TaskData& data) {
        if (!data.NeedShowFirstSpecialReward(config)) return Normal(config);
        return {config.firstSpecialRewardType, config.specialRewardCurrencyCount, config.specialRewardHeroId,
                config.specialRewardSkillId};
    }
};

}  // namespace wg
