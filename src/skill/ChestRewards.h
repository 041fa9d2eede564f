#pragma once
// What a treasure chest holds: how many rewards, a super weapon when the hero
// can merge one now, upgrades of held skills, chest coins when no upgrade is
// left, and always the bonus coins last.
#include <string>
#include <vector>

namespace eng {
class Random;
}

namespace wg {

class Player;

struct ChestRewardItem {
    bool isCoin = false;
    int count = 0;  // coins
    std::string skillId;
    int lv = 0;  // the skill's level once taken
};

namespace ChestRewards {

inline constexpr int kSuperRewardCount = 5;
inline constexpr int kSuperRewardDice = 5;

// 1 (weight 75), 3 (20) or 5 (5).
int RandomRewardCount(eng::Random& random);
// `rewardCount` rewards and the bonus coins; `chestCoin` fills places no upgrade is left for.
std::vector<ChestRewardItem> LoadRewardData(const Player& hero, int rewardCount, int chestCoin, eng::Random& random);
// Coins through the run's coin gain, skills added or upgraded (a super id merges).
void Gain(const ChestRewardItem& reward, Player& hero);

}  // namespace ChestRewards
}  // namespace wg
