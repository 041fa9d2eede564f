// The common rules of the area and summon weapons, one table over them all:
// what each effect hits (the other side only, once per entry), that it goes
// back to its pool when its life ends, and that killing its owner and its
// target in the middle of a burst leaves nothing alive or dangling.
#include <gtest/gtest.h>

#include "skill/WeaponFixture.h"
#include "support/CaseName.h"

namespace test {
namespace {

struct WeaponCase {
    const char* name;
    int skillType;
    const char* fields;  // besides the fixture's defaults
    bool heroSide;
};

class WeaponRuleTest : public WeaponTest, public ::testing::WithParamInterface<WeaponCase> {};

// Each weapon fires once (cd 10) at a monster one unit to the right of a hero
// caster, or, on the monsters' side, from a monster one unit to the right of
// the hero at the origin.
TEST_P(WeaponRuleTest, HitsTheOtherSideOnceThenReturnsToItsPool) {
    const WeaponCase& c = GetParam();
    AddWeapon("w", c.skillType, fmt::format(R"("cd": 10{}{})", *c.fields ? ", " : "", c.fields));
    const eng::Vec3 right{1.0f, 0.0f, 0.0f};
    wg::Enemy& monster = Target(right);
    Caster& caster = MakeCaster(c.heroSide, c.heroSide ? eng::Vec3{} : right);
    wg::BaseSkill& skill = Gain(caster, "w");
    Frames(2);  // the template arrives: the pool has its name
    const std::string pool = skill.poolName();
    ASSERT_FALSE(pool.empty());
    Seconds(1.0f);
    if (c.heroSide) {
        EXPECT_EQ(HitsOn(monster), 1) << "one hit for the one entry";
    } else {
        EXPECT_EQ(hero->hits, std::vector<int>{kDamage}) << "a monster's effect hits the hero, once";
        EXPECT_EQ(HitsOn(monster), 0) << "and never a monster";
    }
    if (c.skillType == 8) caster.RemoveSkill(skill);  // the circle lasts while its skill is held
    Seconds(2.0f);
    EXPECT_EQ(ActiveEffects(pool), 0);
    EXPECT_GE(Pooled(pool), 1u) << "the effect went back to its pool";
}

TEST_P(WeaponRuleTest, OwnerAndTargetKilledMidBurstLeaveNothingBehind) {
    const WeaponCase& c = GetParam();
    AddWeapon("w", c.skillType,
              fmt::format(R"("cd": 0.5, "fireBulletCount": 3, "fireInterval": 0.1, "birdBoomRange": 5{}{})",
                          *c.fields ? ", " : "", c.fields));
    const eng::Vec3 right{1.0f, 0.0f, 0.0f};
    wg::Enemy& monster = Target(right);
    Caster& caster = MakeCaster(c.heroSide, c.heroSide ? eng::Vec3{} : right);
    wg::BaseSkill& skill = Gain(caster, "w");
    Frames(2);  // the template arrives: the pool has its name
    const std::string pool = skill.poolName();
    ASSERT_FALSE(pool.empty());
    for (int i = 0; i < 30 && ActiveEffects(pool) == 0; ++i) Frames(1);
    ASSERT_GT(ActiveEffects(pool), 0) << "the burst began";
    eng::Destroy(monster.gameObject());
    eng::Destroy(caster.gameObject());
    Seconds(3.0f);
    EXPECT_EQ(ActiveEffects(pool), 0) << "every effect of the dead owner returned or ended";
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, WeaponRuleTest,
    ::testing::Values(WeaponCase{"HeroWhip", 1, "", true}, WeaponCase{"MonsterWhip", 1, "", false},
                      WeaponCase{"HeroLightingRing", 5, R"("recoveryDuration": 0.5)", true},
                      WeaponCase{"MonsterLightingRing", 5, R"("recoveryDuration": 0.5)", false},
                      WeaponCase{"HeroMeteorite", 7, R"("bulletMoveSpeed": 100)", true},
                      WeaponCase{"MonsterMeteorite", 7, R"("bulletMoveSpeed": 100)", false},
                      WeaponCase{"HeroMagicCircle", 8, R"("fireBulletCount": 0, "damageInterval": 100)", true},
                      WeaponCase{"MonsterMagicCircle", 8, R"("fireBulletCount": 0, "damageInterval": 100)", false},
                      WeaponCase{"HeroSkeletonBomb", 10, R"("bulletMoveSpeed": 4)", true},
                      WeaponCase{"MonsterSkeletonBomb", 10, R"("bulletMoveSpeed": 4)", false},
                      WeaponCase{"MonsterBirdBoom", 11, R"("birdBoomRange": 5)", false}),
    kCaseName);

}  // namespace
}  // namespace test
