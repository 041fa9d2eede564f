/*
 * Turns a level difficulty into its display label, using a switch without a default.
 */
#include "meta/Constant.h"

namespace wg::Constant {

std::string GetDifficultyStr(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Normal: return "普通";
        case LevelDifficulty::Hard: return "困难";
    }
    return "";
}

}  // namespace wg::Constant
