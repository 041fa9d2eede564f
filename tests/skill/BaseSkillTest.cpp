// The skill framework: levels and their additions, the damage formula and the
// cooldown-and-fire loop, driven through a test skill of our own.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/PoolManager.h"
#include "support/CombatFixture.h"

namespace test {
namespace {

using wg::AdditionType;

class BaseSkillTest : public CombatTest {};

// The flat addition goes onto the rolled base first and the fraction is dropped, then the
// percentage is applied and the result rounded up. With 10 and 2.9 that is 12.9, cut to 12, times
// 1.15 = 13.8, so 14; without the cut it would be 14.835 and give 15.
TEST_F(BaseSkillTest, DamageIsRolledBaseWithFlatThenPercentAdditions) {
    struct Case {
        const char* range;
        float atkUp;
        float atkUpPercent;
        int expected;
    };
    // The last case lowers the base: 7 - 2 = 5, times 1.5 = 7.5, rounded up to 8.
    for (const Case c : {Case{"[10, 10]", 2.9f, 0.15f, 14},  // ceil(1.15 × 12)
                         Case{"[10, 10]", 0.0f, 0.0f, 10}, Case{"[7, 7]", -2.0f, 0.5f, 8}}) {
        AddSkillConfig("s", fmt::format(R"("damageRange": {})", c.range));
        // A new entity for each case, so the additions of the case before do not add up with
        // these.
        TestEntity& entity = MakeEntity();
        entity.AddAdditionCount({0, AdditionType::AtkUp, c.atkUp});
        entity.AddAdditionCount({0, AdditionType::AtkUpPercent, c.atkUpPercent});
        EXPECT_EQ(entity.AddOrUpgradeSkill("s")->GetDamage(), c.expected) << c.range << " " << c.atkUp;
    }
}

TEST_F(BaseSkillTest, DamageRollCoversBothEndsOfTheRange) {
    AddSkillConfig("s", R"("damageRange": [3, 5])");
    wg::BaseSkill* skill = MakeEntity().AddOrUpgradeSkill("s");
    // The injected rolls are the two extremes, so 0 must give the lower bound 3 and 1 the upper
    // bound 5, both included.
    eng::Random::Shared().InjectValues({0.0f, 1.0f});
    EXPECT_EQ(skill->GetDamage(), 3);
    EXPECT_EQ(skill->GetDamage(), 5);
}

// A range needs two numbers. With one, the roll logs the skill's name and yields 0 instead of
// reading a missing bound.
TEST_F(BaseSkillTest, BadDamageRangeIsLoggedAndDealsNothing) {
    AddSkillConfig("s", R"("skillName": "断剑", "damageRange": [4])");
    wg::BaseSkill* skill = MakeEntity().AddOrUpgradeSkill("s");
    eng::LogCapture log;
    EXPECT_EQ(skill->GetDamage(), 0);
    EXPECT_TRUE(LoggedAsExpected(log, "技能伤害范围配置有误 SkillName 断剑"));
}

// Each entry adds a different power of ten, so the sum shows which levels were applied and how
// often: 1111 is levels 1, 2, 4 and 5 once each. A level applied twice would show as a 2 in its
// digit. Level 3 has no entry, and the one at 6 must stay out until that level is reached.
TEST_F(BaseSkillTest, ReachingALevelAppliesEveryLevelPassedOnceWithOneLevelUp) {
    struct Case {
        const char* name;
        int heldLv;              // stepped up to this level first; 0: not held
        std::vector<int> jumps;  // then restored to each of these levels in turn
        float expectedAtkUp;     // one digit per level entry applied
        // A jump counts as one level-up however many levels it passes. Repeating the jump to the
        // level already held counts again but adds nothing to the sum.
        int expectedLvUps;
    };
    // clang-format off
    for (const Case& c : {Case{"NewSkillToFive",     0, {5},    1111.0f, 1},
                          Case{"HeldLevelTwoToFive", 2, {5},    1111.0f, 2},
                          Case{"SameLevelAgain",     0, {5, 5}, 1111.0f, 2}}) {
        // clang-format on
        AddSkillConfig("s",
                       R"("additionCountList": [{"lv": 1, "type": 1, "count": 1}, {"lv": 2, "type": 1, "count": 10},
                                                      {"lv": 4, "type": 1, "count": 100}, {"lv": 5, "type": 1, "count": 1000},
                                                      {"lv": 6, "type": 1, "count": 10000}])");
        TestEntity& entity = MakeEntity();
        wg::BaseSkill* skill = nullptr;
        // The first call gives the entity the skill at level 1 and the later ones raise it by one
        // each, so heldLv calls end at that level.
        for (int lv = 0; lv < c.heldLv; ++lv) skill = entity.AddOrUpgradeSkill("s");
        for (const int jump : c.jumps) skill = entity.AddOrUpgradeSkillToLv("s", jump);
        // Stops the test here, since the lines below dereference the skill.
        ASSERT_NE(skill, nullptr) << c.name;
        EXPECT_EQ(skill->Lv(), 5) << c.name;
        EXPECT_FLOAT_EQ(skill->GetAdditionCount(AdditionType::AtkUp), c.expectedAtkUp) << c.name;
        EXPECT_EQ(Counting(skill).lvUps, c.expectedLvUps) << c.name;
        // From 5 to 6 adds the 10000 of level 6 and nothing else; applying all passed levels again
        // would give 12222 in place of 11111.
        skill->AddLv();
        EXPECT_FLOAT_EQ(skill->GetAdditionCount(AdditionType::AtkUp), c.expectedAtkUp + 10000.0f)
            << c.name << ": a single step still takes only its own level";
    }
}

TEST_F(BaseSkillTest, LevelUpRaisesTheEventWithTheNewLevel) {
    AddSkillConfig("s");
    wg::BaseSkill* skill = MakeEntity().AddOrUpgradeSkill("s");
    std::vector<int> levels;
    // The returned subscription is kept in a local so that the listener stays connected while the
    // levels change.
    const eng::Subscription link = skill->OnLvUpEvent.Subscribe([&](const int& lv) { levels.push_back(lv); });
    skill->AddLv();
    // Going from 2 to 7 raises one event carrying the level reached, not five events for the
    // levels between.
    skill->AddToLv(7);
    EXPECT_EQ(levels, (std::vector<int>{2, 7}));
    // Level 7 is one short of the cap that the default config gives here, so the next single step
    // reaches it.
    EXPECT_FALSE(skill->IsMaxLv());
    skill->AddLv();
    EXPECT_TRUE(skill->IsMaxLv());
}

// Both entries are percentage cooldown cuts. The weapon's own 0.5 counts for that weapon alone,
// while the passive skill's 0.1 goes to both: 0.5 + 0.1 = 0.6 for the first and 0.1 for the
// second.
TEST_F(BaseSkillTest, WeaponsLevelAdditionsStayWithThatWeapon) {
    AddSkillConfig("a", R"("additionCountList": [{"lv": 1, "type": 9, "count": 0.5}])");
    AddSkillConfig("b");
    AddSkillConfig("ring", R"("isPassiveSkill": true, "additionCountList": [{"lv": 1, "type": 9, "count": 0.1}])");
    TestEntity& entity = MakeEntity();
    wg::BaseSkill* a = entity.AddOrUpgradeSkill("a");
    wg::BaseSkill* b = entity.AddOrUpgradeSkill("b");
    entity.AddOrUpgradeSkill("ring");
    EXPECT_FLOAT_EQ(a->GetAllAdditionCount(AdditionType::CDDecPercent), 0.6f);
    EXPECT_FLOAT_EQ(b->GetAllAdditionCount(AdditionType::CDDecPercent), 0.1f);
}

TEST_F(BaseSkillTest, ReadySkillFiresAtOnceThenEveryCooldown) {
    AddSkillConfig("s", R"("cd": 1, "fireBulletCount": 1)");
    TestEntity& entity = MakeEntity();
    CountingSkill& skill = Counting(entity.AddOrUpgradeSkill("s"));
    entity.OnSkillUpdate(0.1f);
    EXPECT_EQ(skill.fires, 0) << "nothing fires before the skill is ready";
    // Called directly, with no frames run, to mark the exact moment at which the skill may fire.
    skill.CreateEnd();
    entity.OnSkillUpdate(0.1f);
    EXPECT_EQ(skill.fires, 1);
    // The fire starts a full cooldown of 1 s. This half leaves 0.5 s, and the next update uses up
    // the rest.
    entity.OnSkillUpdate(0.5f);
    EXPECT_EQ(skill.fires, 1);
    entity.OnSkillUpdate(0.5f);
    EXPECT_EQ(skill.fires, 2);
}

// The flat cut comes off first, then the percentage: (2 - 0.5) × (1 - 0.2) = 1.2. The other two
// cases come to -1 and 0, and both are held at the floor of 0.01 s.
TEST_F(BaseSkillTest, CooldownAdditionsAreReadAtEachFire) {
    struct Case {
        const char* fields;
        float cdDec;
        float cdDecPercent;
        float expectedCooldown;
    };
    for (const Case c : {Case{R"("cd": 2, "fireBulletCount": 1)", 0.5f, 0.2f, 1.2f},
                         Case{R"("cd": 1, "fireBulletCount": 1)", 2.0f, 0.0f, 0.01f},
                         Case{R"("cd": 1, "fireBulletCount": 1)", 0.0f, 1.0f, 0.01f}}) {
        AddSkillConfig("s", c.fields);
        TestEntity& entity = MakeEntity();
        entity.AddAdditionCount({0, AdditionType::CDDec, c.cdDec});
        entity.AddAdditionCount({0, AdditionType::CDDecPercent, c.cdDecPercent});
        CountingSkill& skill = Ready(entity.AddOrUpgradeSkill("s"));
        // An update of zero seconds still fires a ready skill, and leaves the new cooldown at its
        // full length for the check below.
        entity.OnSkillUpdate(0.0f);
        EXPECT_NEAR(skill.cdTime(), c.expectedCooldown, 1e-6f) << c.fields << " " << c.cdDec;
    }
}

// A frame of 1/60 s is longer than the 0.01 s floor, so each update ends the cooldown. It still
// fires once per update: the time left over is not paid out as extra shots, which would give about
// eight in these five frames.
TEST_F(BaseSkillTest, FloorCooldownFiresOnEveryUpdate) {
    AddSkillConfig("s", R"("cd": 1, "fireBulletCount": 1)");
    TestEntity& entity = MakeEntity();
    entity.AddAdditionCount({0, AdditionType::CDDec, 2.0f});
    CountingSkill& skill = Ready(entity.AddOrUpgradeSkill("s"));
    for (int i = 0; i < 5; ++i) entity.OnSkillUpdate(1.0f / 60.0f);
    EXPECT_EQ(skill.fires, 5);
}

// The ten updates cover 5 s, many times the cooldown of 0.1 s, so it is the shot count of 0 that
// keeps the skill quiet.
TEST_F(BaseSkillTest, SkillWithoutShotsNeverFires) {
    AddSkillConfig("s", R"("cd": 0.1, "fireBulletCount": 0)");
    TestEntity& entity = MakeEntity();
    CountingSkill& skill = Ready(entity.AddOrUpgradeSkill("s"));
    for (int i = 0; i < 10; ++i) entity.OnSkillUpdate(0.5f);
    EXPECT_EQ(skill.fires, 0);
}

TEST_F(BaseSkillTest, EffectTemplateIsPooledBeforeTheFirstFire) {
    AddSkillConfig("s", R"("cd": 1, "fireBulletCount": 1, "effectPrefab": "Prefabs/UI/CostLabel")");
    combat.effectLayer = &scene().CreateObject("EffectLayer");
    TestEntity& entity = MakeEntity();
    CountingSkill& skill = Counting(entity.AddOrUpgradeSkill("s"));
    // The template loads over some frames. The loop stops as soon as the skill reports ready and
    // gives up after 60, so a failed load ends in the assertion below instead of hanging.
    for (int i = 0; i < 60 && !skill.createEndFlag(); ++i) Frames(1);
    ASSERT_TRUE(skill.createEndFlag());
    EXPECT_FALSE(skill.poolName().empty());
    EXPECT_TRUE(wg::PoolManager::Instance()->HasPool(skill.poolName()));
    // No time passes here: the skill is ready to fire from the moment its pool exists.
    entity.OnSkillUpdate(0.0f);
    EXPECT_EQ(skill.fires, 1);
}

TEST_F(BaseSkillTest, MissingEffectTemplateLeavesTheSkillListedButSilent) {
    AddSkillConfig("s", R"("cd": 1, "fireBulletCount": 1, "effectPrefab": "Prefabs/Effect/Nothing")");
    TestEntity& entity = MakeEntity();
    eng::LogCapture log;
    CountingSkill& skill = Counting(entity.AddOrUpgradeSkill("s"));
    Frames(5);
    // A whole cooldown passes, yet the skill has no template and so never became ready. It stays
    // in the entity's list all the same.
    entity.OnSkillUpdate(1.0f);
    EXPECT_FALSE(skill.createEndFlag());
    EXPECT_EQ(skill.fires, 0);
    EXPECT_EQ(entity.GetSkillById("s"), &skill);
}

TEST_F(BaseSkillTest, HitCarriesOwnerSkillDirectionAndPush) {
    AddSkillConfig("s", R"("damageRange": [4, 4], "hitForce": 6, "hitForceTime": 0.3)");
    TestEntity& entity = MakeEntity();
    wg::BaseSkill* skill = entity.AddOrUpgradeSkill("s");
    // The direction runs from the first point to the second and is normalized: (4, 5) - (1, 1) =
    // (3, 4), of length 5, which gives (0.6, 0.8). The range [4, 4] fixes the damage without
    // injected rolls.
    const wg::HitResult hit = skill->CreateHitResult({1, 1, 0}, {4, 5, 0});
    EXPECT_EQ(hit.triggerEntity, &entity);
    EXPECT_EQ(hit.hitSkill, skill);
    EXPECT_EQ(hit.damage, 4);
    EXPECT_FLOAT_EQ(hit.hitDir.x, 0.6f);
    EXPECT_FLOAT_EQ(hit.hitDir.y, 0.8f);
    EXPECT_FLOAT_EQ(hit.hitForce, 6.0f);
    EXPECT_FLOAT_EQ(hit.hitForceTime, 0.3f);
}

}  // namespace
}  // namespace test
