// The autoplay player's rules: where it steers and which card it takes.
#include "app/AutoplayRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "skill/SkillConfig.h"

namespace {

namespace Rules = wg::app::AutoplayRules;
using wg::LvUpInfoData;
using wg::LvUpItemType;

// The hero stands at the origin in each case, so the expected heading is the plain direction away
// from the monster or towards the gem. Monsters at distance 1 count and one at distance 5 does
// not, which places the threat radius between the two.
TEST(AutoplayRulesTest, SteersAwayFromNearMonstersAndTowardsTheGemOtherwise) {
    struct Case {
        const char* name;
        std::vector<eng::Vec2> monsters;
        std::optional<eng::Vec2> gem;
        eng::Vec2 heading;
    };
    const std::vector<Case> cases = {
        {"OneMonsterToTheRight", {{1, 0}}, std::nullopt, {-1, 0}},
        {"MonstersBeyondTheThreatRadiusAreIgnored", {{5, 0}}, eng::Vec2{0, 3}, {0, 1}},
        {"ANearMonsterOutweighsTheGem", {{0, 0.5f}}, eng::Vec2{0, 3}, {0, -1}},
        {"TwoMonstersOnEitherSideCancel", {{1, 0}, {-1, 0}}, std::nullopt, {0, 0}},
        {"NothingAroundStandsStill", {}, std::nullopt, {0, 0}},
    };
    for (const Case& c : cases) {
        const eng::Vec2 heading = Rules::Heading({0, 0}, c.monsters, c.gem);
        EXPECT_NEAR(heading.x, c.heading.x, 1e-5f) << c.name;
        EXPECT_NEAR(heading.y, c.heading.y, 1e-5f) << c.name;
    }
}

TEST(AutoplayRulesTest, NearestPicksTheClosestPointOrNone) {
    const std::vector<eng::Vec2> points = {{5, 5}, {1, -1}, {-2, 0}};
    // Squared distances are 50, 2 and 4, so (1, -1) wins.
    EXPECT_EQ(Rules::Nearest({0, 0}, points)->x, 1.0f);
    EXPECT_FALSE(Rules::Nearest({0, 0}, {}).has_value());
}

TEST(AutoplayRulesTest, TakesAnUpgradeOverANewWeaponOverAPassiveOverCoinsAmongUsableCards) {
    wg::SkillConfig weapon;
    wg::SkillConfig passive;
    passive.isPassiveSkill = true;
    // The upgrade and the new weapon share one config and differ in their level and flag alone.
    const LvUpInfoData upgrade{LvUpItemType::Skill, 2, &weapon, false, {}};
    const LvUpInfoData newWeapon{LvUpItemType::Skill, 1, &weapon, true, {}};
    const LvUpInfoData newPassive{LvUpItemType::Skill, 1, &passive, true, {}};
    const LvUpInfoData coin{LvUpItemType::Coin, 0, nullptr, false, {}};
    const LvUpInfoData heal{LvUpItemType::Hp, 0, nullptr, false, {}};
    struct Case {
        std::vector<LvUpInfoData> offers;
        int usable;
        int picked;
    };
    // Each case gives the offers, how many from the front may be taken, and the expected index. In
    // the fourth, the upgrade sits at index 3, outside the 3 usable cards, so the first of two
    // equal weapons wins at index 1. Coin beats heal in either order, and no offers give -1.
    for (const Case& c : {Case{{newPassive, newWeapon, upgrade}, 3, 2}, Case{{newPassive, newWeapon, newWeapon}, 3, 1},
                          Case{{newPassive, newWeapon, newWeapon, upgrade}, 3, 1}, Case{{coin, heal}, 3, 0},
                          Case{{heal, coin}, 3, 1}, Case{{}, 3, -1}}) {
        EXPECT_EQ(Rules::PickCard(c.offers, c.usable), c.picked);
    }
}

}  // namespace
