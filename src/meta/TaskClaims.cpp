/*
 * Claims completed tasks and pays out their rewards. The entry points get the config through
 * ClaimableConfig, then pass a reward to ClaimThenPay, which pays only if ReceiveTask accepts the
 * claim. Activity tasks that can be doubled instead open a panel, whose button callback receives
 * the task. A result of true means the reward was paid during the call.
 */
#include "meta/TaskClaims.h"

#include <string>
#include <utility>

#include "framework/IPanelOpener.h"
#include "meta/HeroManager.h"
#include "meta/InventoryManager.h"
#include "meta/TaskManager.h"
#include "meta/TaskReward.h"
#include "meta/UIRewardData.h"
#include "platform/WatchAdChannel.h"

namespace wg::TaskClaims {
namespace {

// Selects the HeroManager call for a hero reward: ClaimCumulative unlocks the hero,
// ClaimAchievement finds it.
enum class HeroGrant { Find, Unlock };

// The config of a task that can be claimed now, or null.
const TaskConfig* ClaimableConfig(std::string_view taskId) {
    const TaskManager& tasks = *TaskManager::Instance();
    const TaskData* data = tasks.GetTaskData(taskId);
    if (data == nullptr || data->state != TaskState::Complete) return nullptr;
    return tasks.GetTaskConfig(taskId);
}

void Pay(const TaskReward& reward, HeroGrant grant) {
    switch (reward.type) {
        case TaskRewardType::Currency:
            InventoryManager::Instance()->AddCurrencyCount(reward.currency);
            InventoryManager::Instance()->ShowGainCurrencyCountTip(reward.currency);
            return;
        case TaskRewardType::Hero:
            if (grant == HeroGrant::Find)
                HeroManager::Instance()->FindHero(reward.heroId);
            else
                HeroManager::Instance()->UnlockHero(reward.heroId);
            Panels::OpenUI(kHeroRewardPanel, reward.heroId);
            return;
        case TaskRewardType::Skill:
            // The skill is only announced here; granting it is left to the listeners of this
            // event.
            TaskManager::OnSkillRewarded().Invoke(reward.skillId);
            Panels::OpenUI(kNewSkillPanel, reward.skillId);
            return;
    }
}

bool ClaimThenPay(std::string_view taskId, const TaskReward& reward, HeroGrant grant) {
    if (!TaskManager::Instance()->ReceiveTask(taskId)) return false;
    Pay(reward, grant);
    return true;
}

}  // namespace

bool ClaimAchievement(std::string_view taskId) {
    const TaskConfig* config = ClaimableConfig(taskId);
    if (config == nullptr) return false;
    return ClaimThenPay(taskId, TaskReward::Normal(*config), HeroGrant::Find);
}

bool ClaimActivity(std::string_view taskId) {
    const TaskConfig* config = ClaimableConfig(taskId);
    // Only currency gets past this point, so the HeroGrant value passed below has no effect.
    if (config == nullptr || config->rewardType != TaskRewardType::Currency) return false;
    if (!config->canDouble) return ClaimThenPay(taskId, TaskReward::Normal(*config), HeroGrant::Find);
    UIReward_UIData offer;
    offer.currencyCount = config->rewardCurrencyCount;
    offer.needChangeIcon = true;
    offer.autoClose = true;
    offer.ratio = kActivityDoubleRatio;
    // The id is copied because the callback outlives this call and its view. The task is received
    // with or without an ad; the flag only adds the ad report.
    offer.onBtnClick = [id = std::string(taskId)](bool byAd) {
        if (byAd) WatchAdChannel::OnWatchAd().Invoke("活动页面双倍奖励");
        TaskManager::Instance()->ReceiveTask(id);
    };
    Panels::OpenUI(kDoubleRewardPanel, std::move(offer));
    // False although the panel opened, as nothing has been claimed yet.
    return false;
}

bool ClaimCumulative(std::string_view taskId) {
    const TaskConfig* config = ClaimableConfig(taskId);
    if (config == nullptr) return false;
    // Chosen before ReceiveTask runs, since the choice depends on the task's current data.
    // ClaimableConfig has already ruled out null data.
    const TaskReward reward = TaskReward::Next(*config, *TaskManager::Instance()->GetTaskData(taskId));
    return ClaimThenPay(taskId, reward, HeroGrant::Unlock);
}

}  // namespace wg::TaskClaims
