#pragma once

namespace wg {

// Kinds of pickups; the numbers are the values authored in content (there is no 9).
enum class BattleItemType : int {
    Coin1 = 1,
    Coin2 = 2,
    Coin3 = 3,
    Exp1 = 4,
    Exp2 = 5,
    Exp3 = 6,
    Recovery = 7,
    LuckyChicken = 8,
    Box = 10,
    Lighting = 11,
    AddSkill = 12,
    HeroFragment = 13,
    BossDoor = 14,
};

}  // namespace wg
