/*
 * Turns a task's config and saved data into the strings and the fill ratio shown in the lists.
 * Progress and ProgressRatio both go through Reached and Target, so text and bar agree.
 */
#include "ui/tasks/TaskTexts.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "engine/text/CsFormat.h"
#include "meta/CurrencyConfig.h"
#include "meta/HeroConfig.h"
#include "skill/SkillConfig.h"

namespace wg::TaskTexts {
namespace {

// A task that is complete or claimed counts as fully reached whatever its stored count. Otherwise
// the count is clamped: 13 against a target of 10 gives 10. The upper bound is kept at 0 or more
// because std::clamp needs its bounds in order.
int Reached(const TaskConfig& config, const TaskData& data) {
    const int target = Target(config);
    if (data.state != TaskState::UnComplete) return target;
    return std::clamp(data.count, 0, std::max(target, 0));
}

}  // namespace

int Target(const TaskConfig& config) {
    return config.condition == TaskCondition::AddCurrencyCount ? config.currencyCount.count : config.count;
}

std::string Progress(const TaskConfig& config, const TaskData& data) {
    return eng::CsFormat(config.desc, Reached(config, data), Target(config));
}

float ProgressRatio(const TaskConfig& config, const TaskData& data) {
    const int target = Target(config);
    // Without a positive goal there is nothing to divide by, so the state alone decides between
    // full and empty.
    if (target <= 0) return data.state != TaskState::UnComplete ? 1.0f : 0.0f;
    return static_cast<float>(Reached(config, data)) / static_cast<float>(target);
}

std::string RewardText(const TaskReward& reward) {
    const ConfigManager& configs = *ConfigManager::Instance();
    switch (reward.type) {
        case TaskRewardType::Currency: {
            const CurrencyConfig* currency = configs.Single<CurrencyConfig>();
            const std::string name = currency != nullptr ? currency->GetCurrencyName(reward.currency.type) : "";
            return eng::CsFormat("获得{0}x{1}", name, reward.currency.count);
        }
        case TaskRewardType::Hero: {
            const HeroConfig* hero = configs.Table<HeroConfig>().Get(reward.heroId);
            // If the hero has no config record, the raw id is shown in place of the name.
            return "解锁" + (hero != nullptr ? hero->heroName : reward.heroId);
        }
        case TaskRewardType::Skill: {
            const SkillConfig* skill = configs.Table<SkillConfig>().Get(reward.skillId);
            return "解锁" + (skill != nullptr ? skill->skillName : reward.skillId);
        }
    }
    return {};
}

}  // namespace wg::TaskTexts
