/*
 * Rolls a chest's size, fills it and pays out its entries. LoadRewardData reads the hero without
 * changing it, so the skill levels shown are those held at the draw. Nothing is granted until Gain
 * is called for an entry.
 */
#include "skill/ChestRewards.h"

#include "battle/BattleManager.h"
#include "engine/core/Random.h"
#include "entity/Player.h"
#include "framework/RandomWeight.h"
#include "skill/BaseSkill.h"

namespace wg::ChestRewards {

namespace {

constexpr int kSuperBonusMin = 130;
constexpr int kSuperBonusMax = 200;
constexpr int kBonusMin = 50;
constexpr int kBonusMax = 120;

}  // namespace

int RandomRewardCount(eng::Random& random) {
    RandomWeight<int> counts;
    counts.AddToList(1, 75.0f);
    counts.AddToList(3, 20.0f);
    counts.AddToList(kSuperRewardCount, 5.0f);
    return counts.RandomItem(random);
}

std::vector<ChestRewardItem> LoadRewardData(const Player& hero, int rewardCount, int chestCoin, eng::Random& random) {
    const bool isSuper = rewardCount == kSuperRewardCount;
    const int bonus = isSuper ? random.Range(kSuperBonusMin, kSuperBonusMax) : random.Range(kBonusMin, kBonusMax);
    std::vector<ChestRewardItem> rewards;
    const std::vector<std::string> supers = hero.GetCanSynthesisSuperSkillIds();
    if (!supers.empty()) {
        // Range includes both ends, hence the minus one.
        const int pick = random.Range(0, static_cast<int>(supers.size()) - 1);
        rewards.push_back({false, 0, supers[static_cast<std::size_t>(pick)], 1});
    }
    std::vector<const BaseSkill*> candidates;
    for (const auto& handle : hero.AllSkillList())
        if (const BaseSkill* skill = handle.Get(); skill != nullptr && !skill->IsMaxLv()) candidates.push_back(skill);
    // A super weapon already takes one place. With rewardCount 3, one super and one upgradable
    // skill, the list is super, upgrade, chestCoin, then the bonus: four entries.
    while (static_cast<int>(rewards.size()) < rewardCount) {
        if (candidates.empty()) {
            rewards.push_back({true, chestCoin, {}, 0});
            continue;
        }
        const int pick = random.Range(0, static_cast<int>(candidates.size()) - 1);
        const BaseSkill& skill = *candidates[static_cast<std::size_t>(pick)];
        rewards.push_back({false, 0, skill.GetSkillConfig().id, skill.Lv() + 1});
        // A drawn skill leaves the pool, so one chest never raises it twice and its Lv() + 1 stays
        // right.
        candidates.erase(candidates.begin() + pick);
    }
    rewards.push_back({true, bonus, {}, 0});
    return rewards;
}

void Gain(const ChestRewardItem& reward, Player& hero) {
    if (reward.isCoin) {
        if (BattleManager* battle = BattleManager::Instance()) battle->AddCoin(reward.count);
        return;
    }
    hero.AddOrUpgradeSkill(reward.skillId);
}

}  // namespace wg::ChestRewards
