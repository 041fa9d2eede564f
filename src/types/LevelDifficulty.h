/*
 * Numbers the two level difficulties from 1, so zero names neither.
 */
#pragma once

namespace wg {

enum class LevelDifficulty : int {
    Normal = 1,
    Hard = 2,
};

}  // namespace wg
