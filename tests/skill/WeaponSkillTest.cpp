// What each area and summon weapon does of its own: burst timing, the whip's
// pairs, where the flashes strike, the meteorite's fall, the circle's entry
// and pulse hits, the skeleton's run and the bird bomber's one blast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "skill/WeaponFixture.h"
#include "skill/effects/SkillEffectMagicCircle.h"
#include "skill/effects/SkillEffectMeteorite.h"
#include "skill/effects/SkillEffectSkeletonBomb.h"
#include "skill/weapons/SkillBirdBoom.h"
#include "skill/weapons/SkillMagicCircle.h"

namespace test {
namespace {

using wg::AdditionType;

// Waits for an effect instead of counting on a fixed delay, because a gained skill has no effect
// on the field until it fires. The tests call the wait right after gaining the weapon, then read
// positions, counts or hits from that moment on.
class WeaponSkillTest : public WeaponTest {
protected:
    // Frames until the skill's first fire has placed an effect.
    void UntilFirstEffect(const wg::BaseSkill& skill) {
        // Gives up after 30 frames, so a skill that never fires fails here instead of hanging.
        // ASSERT_GT returns from the function it stands in, which is why this helper must stay
        // void.
        for (int i = 0; i < 30 && ActiveEffects(skill) == 0; ++i) Frames(1);
        ASSERT_GT(ActiveEffects(skill), 0);
    }
};

TEST_F(WeaponSkillTest, BurstLeavesOneShotPerIntervalAndStopsAfterItsLast) {
    // 3 shots + (int)1.8 = 4, a flash on the caster each, lasting the whole test.
    AddWeapon("ring", 5,
              R"("cd": 10, "fireBulletCount": 3, "fireInterval": 0.1, "targetType": 1, "recoveryDuration": 10)");
    Caster& caster = MakeCaster();
    caster.AddAdditionCount({0, AdditionType::BulletNumUp, 1.8f});
    wg::BaseSkill& skill = Gain(caster, "ring");
    UntilFirstEffect(skill);
    std::vector<int> countEveryTenth;
    // The first shot is already out, so the samples read 2, 3 and 4 as the other three arrive 0.1
    // seconds apart. The last three samples prove that no fifth shot follows; the next cooldown is
    // 10 seconds away.
    for (int i = 0; i < 6; ++i) {
        Seconds(0.1f);
        countEveryTenth.push_back(ActiveEffects(skill));
    }
    EXPECT_EQ(countEveryTenth, (std::vector<int>{2, 3, 4, 4, 4, 4}));
}

TEST_F(WeaponSkillTest, WhipLashesComeInPairsRisingByTheOffset) {
    struct Case {
        bool faceRight;
        int lashes;
        // Height and side (+1 right, -1 left) of each lash, sorted.
        std::vector<std::pair<float, float>> placed;
    };
    // A single lash takes the side the caster faces. Four lashes make two pairs, one lash on each
    // side at height 0 and again at 0.5.
    for (const Case& c : {Case{true, 1, {{0.0f, 1.0f}}}, Case{false, 1, {{0.0f, -1.0f}}},
                          Case{true, 4, {{0.0f, -1.0f}, {0.0f, 1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}}}}) {
        AddWeapon("whip", 1, fmt::format(R"("cd": 10, "fireBulletCount": {}, "bulletUpOffset": 0.5)", c.lashes));
        Caster& caster = MakeCaster();
        caster.SetIsFaceRight(c.faceRight);
        wg::BaseSkill& skill = Gain(caster, "whip");
        UntilFirstEffect(skill);
        std::vector<std::pair<float, float>> placed;
        // The side is read from the sign of the x scale, cut down to +1 or -1 so that the lash's
        // size doesn't matter.
        for (const eng::GameObject* lash : Effects(skill))
            placed.emplace_back(lash->transform().position().y, std::copysign(1.0f, lash->transform().localScale().x));
        // Sorting by height and then side makes the comparison independent of the order in which
        // the effects are listed.
        std::sort(placed.begin(), placed.end());
        EXPECT_EQ(placed, c.placed) << c.lashes << " lashes facing " << (c.faceRight ? "right" : "left");
        // The caster goes and a second passes before the next case, so that its lashes are not
        // counted among the new ones.
        eng::Destroy(caster.gameObject());
        Seconds(1.0f);
    }
}

TEST_F(WeaponSkillTest, LightningStrikesWhereItsRuleSays) {
    struct Case {
        const char* name;
        int targetType;
        eng::Vec3 enemyAt;
        bool strikes;
        eng::Vec3 strikeAt;
    };
    // Kept off the origin, so that a strike on the owner and a strike on the origin give different
    // positions.
    const eng::Vec3 casterAt{1, 1, 0};
    for (const Case& c :
         {Case{"nearest on screen", 3, {2, 0, 0}, true, {2, 0, 0}},
          Case{"nearest off screen", 3, {20, 0, 0}, false, {}}, Case{"owner's place", 1, {20, 0, 0}, true, casterAt},
          Case{"straight up strikes the origin", 4, {20, 0, 0}, true, {}}}) {
        AddWeapon("ring", 5, fmt::format(R"("cd": 10, "targetType": {}, "recoveryDuration": 10)", c.targetType));
        wg::Enemy& enemy = Target(c.enemyAt);
        Caster& caster = MakeCaster(true, casterAt);
        wg::BaseSkill& skill = Gain(caster, "ring");
        // A fixed wait, because UntilFirstEffect would fail in the case that expects no flash.
        Seconds(0.5f);
        const std::vector<eng::GameObject*> flashes = Effects(skill);
        ASSERT_EQ(flashes.size(), c.strikes ? 1u : 0u) << c.name;
        if (c.strikes) {
            EXPECT_EQ(flashes[0]->transform().position(), c.strikeAt) << c.name;
        }
        eng::Destroy(caster.gameObject());
        // The enemy must go too, or it could be the nearest one in the next case.
        eng::Destroy(enemy.gameObject());
        Seconds(0.1f);
    }
}

TEST_F(WeaponSkillTest, MeteoriteFallsFromTheUpperLeftAtItsSpeed) {
    struct Case {
        // Pasted unquoted into the record, so it has to be the JSON text of a boolean.
        const char* speedAddition;
        float expectedSpeed;
    };
    // With the flag on, the caster's 0.5 bonus counts: 10 * (1 + 0.5) = 15. With it off, the speed
    // stays 10.
    for (const Case& c : {Case{"true", 15.0f}, Case{"false", 10.0f}}) {
        AddWeapon("rock", 7,
                  fmt::format(R"("cd": 10, "bulletMoveSpeed": 10, "bulletMoveSpeedAddition": {})", c.speedAddition));
        wg::Enemy& enemy = Target({2, 1, 0});
        Caster& caster = MakeCaster();
        caster.AddAdditionCount({0, AdditionType::BulletSpeedUpPercent, 0.5f});
        wg::BaseSkill& skill = Gain(caster, "rock");
        UntilFirstEffect(skill);
        auto* rock = Effects(skill)[0]->GetComponent<wg::SkillEffect_Meteorite>();
        EXPECT_FLOAT_EQ(rock->moveSpeed(), c.expectedSpeed) << c.speedAddition;
        EXPECT_EQ(rock->endPos(), (eng::Vec3{2, 1, 0}));
        // Placed one camera width (10) up and to the left, then one frame of fall.
        const eng::Vec3 at = rock->transform().position();
        // Starting at (-8, 11) and aiming at (2, 1), the rock loses as much height as it gains in
        // x, so the two offsets stay opposite and equal.
        EXPECT_NEAR(at.x - 2.0f, -(at.y - 1.0f), 1e-4f) << "on the 45 degree line";
        // At speed 15 the bound is 10 - 0.5 = 9.5. On the diagonal only about 0.7 of a step is
        // height, so one frame of fall stays above it.
        EXPECT_GT(at.y - 1.0f, 10.0f - c.expectedSpeed / 30.0f);
        eng::Destroy(caster.gameObject());
        eng::Destroy(enemy.gameObject());
        Seconds(0.1f);
    }
}

TEST_F(WeaponSkillTest, MeteoriteCloserThanOneStepLandsOnThatFrame) {
    // The way down is about 14.1 units, far less than one frame's step at this speed, so the rock
    // has to stop on its end point instead of passing it.
    AddWeapon("rock", 7, R"("cd": 10, "bulletMoveSpeed": 100000)");
    Target({2, 1, 0});
    wg::BaseSkill& skill = Gain(MakeCaster(), "rock");
    UntilFirstEffect(skill);
    auto* rock = Effects(skill)[0]->GetComponent<wg::SkillEffect_Meteorite>();
    Frames(1);
    EXPECT_FALSE(rock->inMove());
    EXPECT_EQ(rock->transform().position(), (eng::Vec3{2, 1, 0}));
}

class MagicCircleTest : public WeaponSkillTest {
protected:
    // A circle of radius 2 (box 4 x 4) around a hero caster at the origin,
    // pulsing every second.
    wg::BaseSkill& GainCircle(std::string_view extra = "") {
        // The extra fields are pasted straight after the last one, so they must begin with a
        // comma.
        AddWeapon("circle", 8, fmt::format(R"("fireBulletCount": 0, "damageInterval": 1{})", extra));
        caster = &MakeCaster();
        wg::BaseSkill& skill = Gain(*caster, "circle");
        UntilFirstEffect(skill);
        return skill;
    }
    // Null until GainCircle has run.
    Caster* caster = nullptr;
};

TEST_F(MagicCircleTest, EntryHitsOnceThenPulsesHitWhileInsideTheRadius) {
    GainCircle();
    wg::Enemy& inside = Target({1, 0, 0});
    Frames(2);
    EXPECT_EQ(HitsOn(inside), 1) << "the entry hit";
    // Three pulses a second apart fit in this time, giving 1 + 3 = 4 hits. The extra 0.05 keeps
    // the third from falling on the very end.
    Seconds(3.05f);
    EXPECT_EQ(HitsOn(inside), 4) << "and a pulse each second";
}

// Entry is judged by the box and pulses by distance: 1.8 is within the half width of 2, but 1.8² +
// 1.8² = 6.48 is more than 2² = 4.
TEST_F(MagicCircleTest, CornerOfTheBoxOutsideTheRadiusTakesEntryHitsOnly) {
    GainCircle();
    wg::Enemy& corner = Target({1.8f, 1.8f, 0});  // inside the 4 x 4 box, 2.5 from the centre
    Seconds(3.05f);
    EXPECT_EQ(HitsOn(corner), 1);
}

TEST_F(MagicCircleTest, ReenteringWithinASecondOfTheEntryHitGivesNoExtraHit) {
    // With pulses 100 seconds apart, none falls within this short test, so the hits counted are
    // entry hits.
    GainCircle(R"(, "damageInterval": 100)");
    wg::Enemy& runner = Target({1, 0, 0});
    Frames(2);
    ASSERT_EQ(HitsOn(runner), 1);
    // The frames after the move let the circle notice that the enemy has left or entered.
    const auto moveTo = [&](eng::Vec3 at) {
        runner.transform().SetPosition(at);
        Frames(2);
    };
    moveTo({6, 0, 0});
    moveTo({1, 0, 0});
    EXPECT_EQ(HitsOn(runner), 1) << "back within the cool-down";
    moveTo({6, 0, 0});
    Seconds(1.0f);
    moveTo({1, 0, 0});
    EXPECT_EQ(HitsOn(runner), 2) << "back after it";
}

TEST_F(MagicCircleTest, RangeAdditionGrowsTheCircleOnlyWhenItLevelsUp) {
    wg::BaseSkill& skill = GainCircle(R"(, "additionCountList": [{"lv": 2, "type": 3, "count": 0.5}])");
    auto* circle = dynamic_cast<wg::Skill_MagicCircle&>(skill).curEffect();
    ASSERT_NE(circle, nullptr);
    // The owner's bonus alone must leave the live circle as it is; the level-up below brings in
    // both bonuses together.
    caster->AddAdditionCount({0, AdditionType::AtkRangeUpPercent, 0.5f});
    Frames(1);
    EXPECT_FLOAT_EQ(circle->radiusSqrt(), 4.0f) << "the template's size until a level-up";
    skill.AddLv();
    Frames(1);
    EXPECT_FLOAT_EQ(circle->transform().localScale().x, 2.0f) << "1 + 0.5 own + 0.5 owner";
    // radiusSqrt() is the radius squared: scale 2 turns radius 2 into 4, and so 4 into 16.
    EXPECT_FLOAT_EQ(circle->radiusSqrt(), 16.0f);
}

TEST_F(MagicCircleTest, TimedCircleEndsItsSkillAndGoesBackToThePool) {
    wg::BaseSkill& skill = GainCircle(R"(, "removeInTime": 1)");
    // Read now, because the skill is gone by the time the pool is checked.
    const std::string pool = skill.poolName();
    Seconds(1.2f);
    EXPECT_EQ(caster->GetSkillById("circle"), nullptr);
    EXPECT_EQ(wg::PoolManager::Instance()->InactiveCount(pool), 1u);
}

TEST_F(WeaponSkillTest, SkeletonWhoseTargetDiesRunsOnAndBlowsUpOnTheFirstEnemyItMeets) {
    AddWeapon("bones", 10, R"("cd": 10, "bulletMoveSpeed": 3)");
    wg::Enemy& target = Target({3, 0, 0});
    Caster& caster = MakeCaster();
    wg::BaseSkill& skill = Gain(caster, "bones");
    UntilFirstEffect(skill);
    auto* skeleton = Effects(skill)[0]->GetComponent<wg::SkillEffect_SkeletonBomb>();
    // The target's node is moved away and destroyed: the skeleton heads for
    // where the node last was, then keeps that heading.
    target.transform().SetPosition({0, 3, 0});
    Frames(1);
    eng::Destroy(target.gameObject());
    Frames(1);
    // The skeleton has already run a little to the right, so its heading is not exactly up. An
    // offset of 0.1 against 3 up gives 0.9994, which the tolerance accepts.
    EXPECT_NEAR(skeleton->lastMoveDir().y, 1.0f, 1e-3f);
    // Both enemies stand on the new heading, within the 3 units that the skeleton can run in the
    // next second.
    wg::Enemy& inTheWay = Spawn("m", skeleton->transform().position() + eng::Vec3{0, 1.5f, 0});
    wg::Enemy& bystander = Spawn("m", skeleton->transform().position() + eng::Vec3{0, 2.0f, 0});
    Seconds(1.0f);
    EXPECT_FALSE(skeleton->isMove());
    // Exactly one hit: running into the enemy must not add a second one to the blast's.
    EXPECT_EQ(HitsOn(inTheWay), 1);
    EXPECT_EQ(HitsOn(bystander), 1) << "the blast hurts every enemy inside it";
}

TEST_F(WeaponSkillTest, SkeletonLeavingTheCameraGoesBackToThePool) {
    AddWeapon("bones", 10, R"("cd": 10, "bulletMoveSpeed": 20)");
    wg::Enemy& far = Target({30, 0, 0});
    wg::BaseSkill& skill = Gain(MakeCaster(), "bones");
    UntilFirstEffect(skill);
    // At speed 20 it covers about 10 units, enough to leave the 10 wide view but far short of the
    // enemy at 30.
    Seconds(0.5f);
    EXPECT_EQ(ActiveEffects(skill), 0);
    EXPECT_EQ(HitsOn(far), 0);
    EXPECT_EQ(Pooled(skill), 1u) << "the runner is back";
}

TEST_F(WeaponSkillTest, BirdBomberExplodesOnceNearTheHeroAndDiesInItsBlast) {
    AddWeapon("boom", 11, R"("cd": 0.2, "birdBoomRange": 2)");
    Caster& bird = MakeCaster(false, {5, 0, 0});
    Caster& second = MakeCaster(true, {5.3f, 0, 0});  // another body of the hero's side in the blast
    auto& skill = dynamic_cast<wg::Skill_BirdBoom&>(Gain(bird, "boom"));
    // About five cooldowns of 0.2 seconds pass while the hero is out of the range of 2. If they
    // were saved up, the bullet count would be above 1.
    Seconds(1.0f);
    EXPECT_EQ(skill.fireBulletCount(), 1) << "cooldowns far from the hero are lost, not kept";
    EXPECT_EQ(ActiveEffects(skill), 0);
    // Taken before the blast, since the skill is removed from the bird along with it.
    const std::string pool = skill.poolName();
    bird.transform().SetPosition({0.5f, 0, 0});
    Seconds(1.0f);
    // Adding up both bodies' hits checks that just one was hurt, whichever it was.
    const std::size_t hits = hero->hits.size() + second.hits.size();
    EXPECT_EQ(hits, 1u) << "one explosion hurts one body";
    EXPECT_TRUE(bird.IsDead());
    EXPECT_EQ(bird.GetSkillById("boom"), nullptr);
    EXPECT_EQ(wg::PoolManager::Instance()->InactiveCount(pool), 1u) << "the blast is back in its pool";
}

}  // namespace
}  // namespace test
