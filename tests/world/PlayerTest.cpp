/*
 * Drives a hero through a running battle and checks how damage, revives, healing, steering, skills
 * and buffs change its state. The shared fixture enters a battle first, so a test starts from a
 * hero already in play. Tests grant additions or skills, act on the hero by a hit or a joystick
 * event, then step time forward, because revives, healing ticks and buff endings show up after
 * time has passed. Waits are chosen just short of or just past a delay. A second fixture resumes a
 * stored run instead, to reach a late battle time without playing up to it.
 */
#include "entity/Player.h"

#include <gtest/gtest.h>

#include "BattleWorldFixture.h"
#include "battle/BattlePanelNames.h"
#include "battle/MapManager.h"
#include "entity/Buff.h"
#include "framework/JoystickEvent.h"
#include "support/CaseName.h"
#include "support/RecordingPanelOpener.h"

namespace {

using wg::AdditionType;

class PlayerTest : public test::BattleWorldTest {
protected:
    void SetUp() override {
        BattleWorldTest::SetUp();
        EnterBattle();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // battle that did not start.
        ASSERT_TRUE(battle().IsInPlay());
    }
    void Hit(int damage) {
        wg::HitResult hit;
        hit.damage = damage;
        hero().OnDamage(hit);
    }
    // Goes through the joystick event and not a call on the hero, so the hero's own subscription
    // is tested too.
    void Steer(eng::Vec2 v) { wg::JoystickEvent::OnChangeVelocityDirection().Invoke(v); }
    // Battle time in which no monster reaches the hero: they are cleared every second.
    void PlayAlone(float seconds) {
        // Splits the time into slices of at most one second and clears monsters before each: 9.9
        // becomes nine full slices and one of about 0.9.
        for (float left = seconds; left > 0.0f; left -= 1.0f) {
            world().RemoveAllEnemy();
            PlaySeconds(left < 1.0f ? left : 1.0f);
        }
    }
};

struct DamageCase {
    const char* name;
    float damageDown;
    int hit;
    int lost;
};

class PlayerDamageTest : public PlayerTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PlayerDamageTest, DamageDownIsTruncatedAndAHitCostsAtLeastOne) {
    const DamageCase& c = GetParam();
    hero().AddAdditionCount({0, AdditionType::DamageDown, c.damageDown});
    // Read after the addition and right before the hit, so the difference is the cost of this hit
    // alone.
    const int before = hero().Hp();
    Hit(c.hit);
    EXPECT_EQ(before - hero().Hp(), c.lost);
}

// Worked rows: 2 - 3 is below one, so the hit costs 1; 10 - 3 costs 7; a reduction of 2.9 counts
// as 2, so 10 costs 8.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerDamageTest,
                         ::testing::Values(DamageCase{"SmallHitStillCostsOne", 3.0f, 2, 1},
                                           DamageCase{"BigHitLosesTheReduction", 3.0f, 10, 7},
                                           DamageCase{"FractionalReductionCountsWhole", 2.9f, 10, 8}),
                         test::kCaseName);

TEST_F(PlayerTest, HitsWithinTwoSecondsOfAReviveDoNothing) {
    hero().AddAdditionCount({0, AdditionType::ReviveCountUp, 1.0f});
    // A hit equal to the current hp is enough to kill, as no DamageDown has been added.
    Hit(hero().Hp());
    EXPECT_EQ(battle().BattleStatus(), wg::BattleStatus::Pause) << "death pauses the battle";
    // The revive delay runs on although the battle is paused. At 1.1 seconds the revive is about
    // 0.1 old, so the next hit falls well inside the two seconds.
    PlaySeconds(1.1f);
    ASSERT_EQ(hero().Hp(), hero().MaxHp()) << "the first death revives by itself after a second";
    EXPECT_TRUE(battle().IsInPlay());
    Hit(50);
    EXPECT_EQ(hero().Hp(), hero().MaxHp());
    // 1.1 + 2.1 puts the second hit 3.2 seconds after death, past the one-second delay plus two
    // seconds of invincibility.
    PlaySeconds(2.1f);
    Hit(50);
    EXPECT_EQ(hero().Hp(), hero().MaxHp() - 50);
}

TEST_F(PlayerTest, ASecondDeathWithOneReviveOpensAPanel) {
    test::RecordingPanelOpener panels;
    hero().AddAdditionCount({0, AdditionType::ReviveCountUp, 1.0f});
    Hit(hero().Hp());
    PlaySeconds(3.2f);  // revived, then out of its invincibility
    // The one granted revive is used up by now, so this death has to ask the player through a
    // panel.
    Hit(hero().Hp());
    PlaySeconds(1.1f);
    EXPECT_EQ(panels.Paths(), std::vector<std::string>{std::string(wg::kSuperReliefPanel)});
    EXPECT_EQ(hero().reliveTime(), 1);
}

struct RecoveryCase {
    const char* name;
    float recoveryUp;
    float recoveryUpPercent;
    int healedPerTick;
};

class PlayerRecoveryTest : public PlayerTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(PlayerRecoveryTest, AHurtHeroHealsEveryTenSeconds) {
    const RecoveryCase& c = GetParam();
    hero().AddAdditionCount({0, AdditionType::HpRecoveryUp, c.recoveryUp});
    hero().AddAdditionCount({0, AdditionType::HpRecoveryUpPercent, c.recoveryUpPercent});
    // Leaves 40 hp of room, so two ticks of 3 are not cut off at max hp.
    Hit(40);
    const int hurt = hero().Hp();
    // Stops just short of the ten-second tick; the next 0.2 crosses it, and ten more seconds cross
    // the second one. PlayAlone keeps monster hits out of the hp being compared.
    PlayAlone(9.9f);
    EXPECT_EQ(hero().Hp(), hurt);
    PlayAlone(0.2f);
    EXPECT_EQ(hero().Hp(), hurt + c.healedPerTick);
    PlayAlone(10.0f);
    EXPECT_EQ(hero().Hp(), hurt + 2 * c.healedPerTick);
}

// The healing row works out as 2 * (1 + 0.5) = 3 per tick.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerRecoveryTest,
                         ::testing::Values(RecoveryCase{"NoRecoveryNeverHeals", 0.0f, 0.0f, 0},
                                           RecoveryCase{"PercentRaisesAndRoundsUp", 2.0f, 0.5f, 3}),
                         test::kCaseName);

TEST_F(PlayerTest, SteeringUpFacesRightAndReleasingKeepsTheLastDirection) {
    // Starts facing left, so the change to right must come from steering with x = 0.
    hero().SetIsFaceRight(false);
    Steer({0.0f, 1.0f});
    EXPECT_TRUE(hero().IsFaceRight());
    EXPECT_EQ(hero().playerAnim()->playerAnimState(), wg::PlayerAnimState::Walk);
    // A zero vector stands for letting go of the stick: the current direction becomes zero while
    // the last one stays (0, 1, 0).
    Steer({});
    EXPECT_EQ(hero().GetLastMoveDir(), (eng::Vec3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(hero().GetMoveDir(), eng::Vec3{});
    EXPECT_EQ(hero().playerAnim()->playerAnimState(), wg::PlayerAnimState::Idle);
}

TEST_F(PlayerTest, TheHeroWalksAtItsSpeedAndTheCameraFollows) {
    const eng::Vec3 start = hero().Position();
    Steer({1.0f, 0.0f});
    PlaySeconds(1.0f);
    // A unit direction held for one second covers moveSpeed; the tolerance leaves room for time
    // advancing in steps.
    EXPECT_NEAR(hero().Position().x - start.x, hero().moveSpeed(), 0.1f);
    EXPECT_NEAR(world().cameraBound().center().x, hero().Position().x, 0.1f);
}

TEST_F(PlayerTest, ASkillsMaxHpShareIsTakenOfTheMaxHpReachedWhenGainedAndAgainWhenUpgraded) {
    DispatchConfig("SkillConfig", R"({"id": "toughness", "isPassiveSkill": true, "additionCountList": [)"
                                  R"({"lv": 1, "type": 16, "count": 0.1}, {"lv": 2, "type": 16, "count": 0.1}]})");
    hero().SetMaxHp(100);
    hero().SetHp(50);
    hero().AddOrUpgradeSkill("toughness");
    EXPECT_EQ(hero().MaxHp(), 110);
    EXPECT_EQ(hero().Hp(), 60) << "hp grows by the same amount";
    // The share is taken of the 110 already reached, not of the original 100: 0.2 * 110 = 22,
    // giving 132, and hp goes from 60 to 82.
    hero().AddOrUpgradeSkill("toughness");
    EXPECT_EQ(hero().MaxHp(), 132) << "both levels' 0.2 of 110, rounded up";
    EXPECT_EQ(hero().Hp(), 82);
}

TEST_F(PlayerTest, ABuffOnTheHeroRunsOutInBattleTimeAndWaitsWhilePaused) {
    wg::BuffConfig config;
    config.type = wg::BuffType::Frozen;
    config.remainTime = 1.0f;
    auto buff = std::make_unique<wg::Buff>();
    buff->Init(nullptr, config);
    int ends = 0;
    // Subscribe before AddBuff, since the move leaves this pointer unusable. The counter is
    // declared earlier than the subscription, so it outlives it.
    const eng::Subscription ended =
        buff->OnBuffEnd.Subscribe([&ends](wg::Buff* const&, wg::Entity* const&) { ++ends; });
    hero().AddBuff(std::move(buff));
    // 0.6 + 0.6 passes the buff's one second only in total. The two paused seconds between would
    // end it early if they counted.
    PlayAlone(0.6f);
    battle().PauseBattle();
    PlaySeconds(2.0f);
    EXPECT_EQ(ends, 0) << "a paused battle stops the buff's clock";
    battle().ResumeBattle();
    PlayAlone(0.6f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(hero().BuffList().empty());
}

// A run resumed at battle second 901: past 900 the super revive is never offered.
class LatePlayerTest : public test::BattleWorldTest {
protected:
    // The save must be on disk before LoadResumeBattleData reads it. The battle itself starts
    // later, when the test calls ResumeBattle, so EnterBattle is not used here.
    void SetUp() override {
        BattleWorldTest::SetUp();
        eng::test::WriteText(DataFile("ResumeBattleData"),
                             R"({"heroId":"1","levelId":"1","battleStatus":2,"battleTime":901,"heroHp":150,)"
                             R"("heroLv":1,"heroExp":0,"skillList":[{"skillId":"1","lv":1}]})");
        battle().LoadResumeBattleData();
    }
};

TEST_F(LatePlayerTest, ADeathAfterNineHundredSecondsOpensTheGameOverPanel) {
    test::RecordingPanelOpener panels;
    ResumeBattle();
    ASSERT_EQ(battle().BattleTime(), 901);
    wg::HitResult hit;
    // The resumed hero has no revive addition, so this one lethal hit leads straight to the choice
    // of panel.
    hit.damage = hero().Hp();
    hero().OnDamage(hit);
    PlaySeconds(1.1f);
    EXPECT_EQ(panels.Paths(), std::vector<std::string>{std::string(wg::kGameOverPanel)});
}

}  // namespace
