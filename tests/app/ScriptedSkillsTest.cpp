// Skills given from the command line stand as a player would have them at that level.
#include <gtest/gtest.h>

#include "app/ScriptedSkills.h"
#include "support/CombatFixture.h"

namespace test {
namespace {

using wg::AdditionType;

class ScriptedSkillsTest : public CombatTest {};

TEST_F(ScriptedSkillsTest, AWeaponGivenAtItsTopLevelCarriesEveryLevelsAdditions) {
    AddSkillConfig("s",
                   R"("additionCountList": [{"lv": 2, "type": 3, "count": 0.15}, {"lv": 4, "type": 3, "count": 0.15},
                                                  {"lv": 8, "type": 1, "count": 12}])");
    TestEntity& entity = MakeEntity();
    wg::BaseSkill* skill = wg::app::GainSkillAtLv(entity, "s", 8);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Lv(), 8);
    // The area growth of levels 2 and 4 shows at the top level too.
    EXPECT_FLOAT_EQ(skill->GetAdditionCount(AdditionType::AtkRangeUpPercent), 0.3f);
    EXPECT_FLOAT_EQ(skill->GetAdditionCount(AdditionType::AtkUp), 12.0f);
    EXPECT_EQ(wg::app::GainSkillAtLv(entity, "404", 8), nullptr);
}

}  // namespace
}  // namespace test
