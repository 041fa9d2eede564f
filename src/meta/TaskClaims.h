#pragma once
// Claiming the reward of a completed task from its list: the claim itself, then
// the payment, so a reward is paid at most once per completion even when paying
// reaches code that claims again (the claimed state is saved with the same
// frame's write as the payment). Each returns whether the reward was paid; a
// task that is not complete pays nothing.
#include <string_view>

namespace wg::TaskClaims {

inline constexpr std::string_view kHeroRewardPanel = "HeroReward_Panel";
inline constexpr std::string_view kNewSkillPanel = "NewSkill_Panel";

// Achievement list: currency (with the gain message), a hero found, or a skill
// unlocked, each with its panel.
bool ClaimAchievement(std::string_view taskId);
// A reward of the activity list that may be doubled by an ad.
inline constexpr int kActivityDoubleRatio = 2;

// Activity and daily lists: currency rewards only. A reward that may be doubled
// opens the double-reward panel instead, which pays (once or doubled by an ad)
// and then claims the task; the call itself then pays nothing and returns false.
bool ClaimActivity(std::string_view taskId);
// Cumulative milestones: the special first reward while it is due, else the normal
// one; a hero reward unlocks the hero outright.
bool ClaimCumulative(std::string_view taskId);

}  // namespace wg::TaskClaims
