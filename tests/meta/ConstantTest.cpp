/*
 * Checks the display name of each difficulty, and that values 0 and 3, which match no difficulty,
 * give an empty string instead of failing.
 */
#include <gtest/gtest.h>

#include "meta/Constant.h"

namespace {

TEST(Constant, DifficultyNamesAndUnknownValuesAreEmpty) {
    using wg::LevelDifficulty;
    EXPECT_EQ(wg::Constant::GetDifficultyStr(LevelDifficulty::Normal), "普通");
    EXPECT_EQ(wg::Constant::GetDifficultyStr(LevelDifficulty::Hard), "困难");
    EXPECT_EQ(wg::Constant::GetDifficultyStr(static_cast<LevelDifficulty>(0)), "");
    EXPECT_EQ(wg::Constant::GetDifficultyStr(static_cast<LevelDifficulty>(3)), "");
}

}  // namespace
