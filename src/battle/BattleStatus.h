/*
 * The phases of a battle run, numbered from 1, not 0.
 */
#pragma once

namespace wg {

enum class BattleStatus : int {
    Prepare = 1,
    InPlay = 2,
    Pause = 3,
    GameOver = 4,
};

}  // namespace wg
