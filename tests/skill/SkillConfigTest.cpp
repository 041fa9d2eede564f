/*
 * Checks which additions a skill level receives from the skill's addition list, comparing only
 * their amounts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "skill/SkillConfig.h"

namespace wg {
namespace {

std::vector<float> Counts(const std::vector<AdditionCount>& additions) {
    std::vector<float> counts;
    for (const auto& addition : additions) counts.push_back(addition.count);
    return counts;
}

TEST(SkillConfigAdditions, LevelGetsOnlyItsOwnEntriesAndTheScanStopsAtAHigherLevel) {
    SkillConfig skill;
    skill.additionCountList = {{1, AdditionType::AtkUp, 1.0f},
                               {2, AdditionType::AtkUp, 2.0f},
                               {2, AdditionType::BulletNumUp, 3.0f},
                               {3, AdditionType::AtkUp, 4.0f},
                               {2, AdditionType::AtkUp, 5.0f}};  // out of order: never reached
    // Level 2 passes the level 1 entry, takes 2.0 and 3.0 and stops at level 3, before 5.0. Level
    // 9 meets no higher level and no match.
    EXPECT_EQ(Counts(skill.GetAdditionCounts(2)), (std::vector<float>{2.0f, 3.0f}));
    EXPECT_TRUE(skill.GetAdditionCounts(9).empty());
}

}  // namespace
}  // namespace wg
