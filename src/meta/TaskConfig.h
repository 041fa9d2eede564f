#pragma once
#include <string>

#include "engine/json/Reflect.h"
#include "meta/TaskCondition.h"
#include "meta/TaskExtraOperation.h"
#include "meta/TaskRewardType.h"
#include "meta/TaskType.h"
#include "types/CurrencyType.h"

namespace wg {

struct TaskConfig {
    std::string id;    // decimal number; lists sort by its value
    std::string desc;  // format: {0} progress, {1} target
    TaskType taskType{};
    TaskRewardType rewardType{};
    CurrencyCount rewardCurrencyCount;
    std::string rewardHeroId;
    std::string rewardSkillId;
    bool hasFirstSpecialReward = false;  // the first claim pays the special reward
    TaskRewardType firstSpecialRewardType{};
    CurrencyCount specialRewardCurrencyCount;
    std::string specialRewardHeroId;
    std::string specialRewardSkillId;
    bool canRepeat = false;
    bool canDouble = false;
    TaskExtraOperation extraOperation{};
    TaskCondition condition{};
    int lv = 0;
    std::string heroId;   // "0": any hero
    int time = 0;         // seconds
    std::string skillId;  // "0": any skill
    int count = 0;
    std::string bossId;
    CurrencyCount currencyCount;  // currency and target of AddCurrencyCount
    ENG_REFLECT(TaskConfig, id, desc, taskType, rewardType, rewardCurrencyCount, rewardHeroId, rewardSkillId,
                hasFirstSpecialReward, firstSpecialRewardType, specialRewardCurrencyCount, specialRewardHeroId,
                specialRewardSkillId, canRepeat, canDouble, extraOperation, condition, lv, heroId, time, skillId, count,
                bossId, currencyCount)
};

}  // namespace wg
