#pragma once

namespace wg {

// How a skill aims. A monster's skills aim every enemy-targeting rule at the hero.
enum class SkillTargetType : int {
    OwnerDir = 1,  // the owner's last move direction
    RandomEnemy = 2,
    NearestEnemy = 3,
    PlayerUp = 4,  // straight up
};

}  // namespace wg
