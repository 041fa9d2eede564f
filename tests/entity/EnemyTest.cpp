// Monsters: set-up from their record, walking, pushes, contact damage,
// silent removal, hits, death and loot.
#include <gtest/gtest.h>

#include "battle/BattleEvent.h"
#include "entity/EnemyFixture.h"

namespace test {
namespace {

// Shows which spawn values are taken over and which are adjusted: the maximum speed differs from
// the record's speed (1 gives 5, 4 gives 8), and hp is multiplied by the level's ratio.
TEST_F(EnemyTest, SpeedAndHpComeFromTheRecordAndTheLevel) {
    struct Case {
        float speed;
        float hpRatio;
        float expectedMaxSpeed;
        int expectedHp;
    };
    // 10 × 1.25 = 12.5 hp becomes 13, so the fraction is not truncated.
    for (const Case c : {Case{1.0f, 1.0f, 5.0f, 10}, Case{4.0f, 1.0f, 8.0f, 10}, Case{1.0f, 1.25f, 5.0f, 13}}) {
        // The level and the record must be in place before Spawn, which sets the monster up from
        // them. Both reuse their id, so the expected values also rely on the newer dispatch taking
        // effect.
        AddLevel(c.hpRatio, 1.0f);
        AddMonster("m", fmt::format(R"("speed": {}, "priority": 3)", c.speed));
        wg::Enemy& enemy = Spawn("m");
        EXPECT_FLOAT_EQ(enemy.maxMoveSpeed(), c.expectedMaxSpeed) << "speed " << c.speed;
        EXPECT_EQ(enemy.MaxHp(), c.expectedHp) << "ratio " << c.hpRatio;
        EXPECT_EQ(enemy.Hp(), enemy.MaxHp());
        EXPECT_FLOAT_EQ(combat.crowd.Priority(enemy.agentId()), 1.0f) << "priority is clamped into [0, 1]";
    }
}

TEST_F(EnemyTest, ChaserWalksAtTheHeroAndFacesIt) {
    AddMonster("m", R"("speed": 2)");
    wg::Enemy& enemy = Spawn("m", {4, 0, 0});
    // Two steps make one move. Step runs the crowd before the monster, so the first step just
    // leaves a wish and the second carries it out: 2 × 0.5 s = 1, from 4 to 3.
    Step(enemy, 0.5f, 2);
    EXPECT_FLOAT_EQ(enemy.transform().position().x, 3.0f);
    EXPECT_FALSE(enemy.IsFaceRight());
    EXPECT_LT(Picture(enemy).transform().localScale().x, 0.0f) << "mirrored when facing left";
    EXPECT_FLOAT_EQ(combat.crowd.Position(enemy.agentId()).x, 3.0f) << "the crowd learns where it stands";
}

TEST_F(EnemyTest, SwarmerKeepsItsSpawnDirection) {
    AddMonster("m", R"("speed": 2, "moveRule": 1)");
    wg::Enemy& enemy = Spawn("m", {4, 0, 0});
    // The direction has length 3 and must act as a direction alone: one move of 1 s at speed 2
    // ends at y = -2, whereas an unnormalised vector would give -6.
    enemy.SetMoveDir({0, -3, 0});
    // The hero stands up and to the right, away from the set direction, so any chasing would show
    // in both coordinates.
    combat.hero->transform().SetPosition({10, 10, 0});
    Step(enemy, 1.0f, 2);
    EXPECT_NEAR(enemy.transform().position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(enemy.transform().position().y, -2.0f, 1e-5f);
    EXPECT_EQ(enemy.gameObject().GetComponent<wg::EnemyAnim>()->curEnemyAnim(), wg::EnemyAnimEnum::FrontMove);
}

// With mass 3, a hit force of 3 leaves nothing and adds no push, while 5 leaves a push of 2. The
// 100 hp keep the 1 damage from killing the monster, which would stop its movement.
TEST_F(EnemyTest, PushIsTheHitForceBeyondTheMonstersMass) {
    struct Case {
        float hitForce;
        int expectedPushes;
    };
    for (const Case c : {Case{3.0f, 0}, Case{5.0f, 1}}) {
        AddMonster("m", R"("mass": 3, "hp": 100)");
        wg::Enemy& enemy = Spawn("m", {4, 0, 0});
        wg::HitResult hit;
        hit.damage = 1;
        hit.hitDir = {1, 0, 0};
        hit.hitForce = c.hitForce;
        hit.hitForceTime = 0.5f;
        enemy.OnDamage(hit);
        EXPECT_EQ(enemy.ForceCount(), c.expectedPushes) << "force " << c.hitForce;
        if (c.expectedPushes == 0) continue;
        // A push of 2 for 0.5 s, decaying linearly, replaces walking.
        Step(enemy, 0.25f);
        // The push's time advances before its speed is read: 2 × (1 - 0.25 / 0.5) = 1, so the step
        // moves 0.25. Unlike walking, a push acts in the very step after the hit, without waiting
        // for the crowd.
        EXPECT_FLOAT_EQ(enemy.transform().position().x, 4.0f + 1.0f * 0.25f) << "at the step's end speed";
        Step(enemy, 0.25f);
        // The second quarter second brings the push to its full 0.5 s, and it is dropped within
        // that same step.
        EXPECT_EQ(enemy.ForceCount(), 0);
    }
}

TEST_F(EnemyTest, PushesBeyondTheCapacityReplaceTheOldest) {
    AddMonster("m", R"("hp": 100)");
    wg::Enemy& enemy = Spawn("m");
    // No step runs between the calls, so no push can run out; a count held at the capacity must
    // come from replacement.
    for (int i = 0; i < wg::Enemy::MaxForceCount + 2; ++i) enemy.AddForce(wg::ForceVelocity(1, 0, 1.0f, 1.0f));
    EXPECT_EQ(enemy.ForceCount(), wg::Enemy::MaxForceCount);
}

// The time line is 0.5 s without a hit, the first at 1.0 s, the second at 2.0 s, then a gap
// without touch and a third hit on return. Speed 0 keeps walking out of it.
TEST_F(EnemyTest, ContactHitComesEveryIntervalWhileTouching) {
    AddMonster("m", R"("damage": 7, "damageInterval": 1, "speed": 0)");
    wg::Enemy& enemy = Spawn("m", {0.5f, 0, 0});
    Touch(enemy);
    Step(enemy, 0.5f);
    EXPECT_TRUE(hero->hits.empty()) << "the first hit is ready an interval after creation";
    Step(enemy, 0.5f);
    EXPECT_EQ(hero->hits, std::vector<int>{7});
    // Runs from 1.0 s to 2.5 s, which holds one more interval end, at 2.0 s.
    Step(enemy, 0.5f, 3);
    EXPECT_EQ(hero->hits.size(), 2u);
    Untouch(enemy);
    // The interval runs out during these 2 s, but with nobody touched the hit is held back, not
    // spent.
    Step(enemy, 0.5f, 4);
    EXPECT_EQ(hero->hits.size(), 2u);
    Touch(enemy);
    // 0.01 s is far shorter than the interval, so this hit can only be the one that was waiting.
    Step(enemy, 0.01f);
    EXPECT_EQ(hero->hits.size(), 3u) << "a hit that waited lands at the first touch";
}

TEST_F(EnemyTest, OutOfViewMonsterLeavesSilentlyAfterItsGraceTimes) {
    // The record carries exp and a certain drop (one count with the whole weight), so that loot
    // paid by mistake would be seen.
    AddMonster(
        "m",
        R"("recoveryOutCamera": true, "speed": 0, "exp": 3, "dropList": [{"dropId": "gem", "countRateList": [{"count": 1, "weight": 1}]}])");
    AddItem("gem", R"("type": 4)");
    wg::Enemy& enemy = Spawn("m", {50, 0, 0});
    Step(enemy, 0.5f, 11);
    EXPECT_FALSE(Removed(enemy)) << "5.5 s: still within 3 s of life plus 3 s out of view";
    // The twelfth step reaches 6.0 s, where the two grace times have passed one after the other.
    Step(enemy, 0.5f);
    EXPECT_TRUE(Removed(enemy));
    EXPECT_EQ(battle().HitEnemyCount(), 0);
    // Loot of a normal death arrives some frames after the hit, so frames must pass before its
    // absence means anything.
    Frames(2);
    EXPECT_TRUE(combat.drops.empty()) << "no loot for a silent removal";
}

TEST_F(EnemyTest, ComingBackIntoViewRestartsTheOutOfViewCount) {
    AddMonster("m", R"("recoveryOutCamera": true, "speed": 0)");
    wg::Enemy& enemy = Spawn("m", {50, 0, 0});
    Step(enemy, 0.5f, 10);  // 5 s lived, 2 s of them counted out of view
    enemy.transform().SetPosition({0, 0, 0});
    Step(enemy, 0.5f);
    EXPECT_FLOAT_EQ(enemy.outCameraTime(), 0.0f);
    enemy.transform().SetPosition({50, 0, 0});
    // The first grace time is long over, so the out-of-view count alone decides: 2.5 s is not
    // enough, and the next step makes 3.0 s.
    Step(enemy, 0.5f, 5);
    EXPECT_FALSE(Removed(enemy));
    Step(enemy, 0.5f);
    EXPECT_TRUE(Removed(enemy));
}

TEST_F(EnemyTest, MonsterLeavesSilentlyOnceItsLifeTimeIsUp) {
    AddMonster("m", R"("recoveryTime": 2, "speed": 0)");
    // The monster stands in view and its record does not set recoveryOutCamera, which leaves the
    // life time as the reason to go: 1.5 s stays, 2.0 s leaves.
    wg::Enemy& enemy = Spawn("m", {0, 0, 0});
    Step(enemy, 0.5f, 3);
    EXPECT_FALSE(Removed(enemy));
    Step(enemy, 0.5f);
    EXPECT_TRUE(Removed(enemy));
    EXPECT_TRUE(enemy.IsDead());
}

TEST_F(EnemyTest, HitShowsNumberAndSparkAndFlashesWhite) {
    AddMonster("m", R"("hp": 50)");
    wg::Enemy& enemy = Spawn("m", {2, 1, 0});
    wg::HitResult hit;
    hit.damage = 12;
    enemy.OnDamage(hit);
    EXPECT_EQ(enemy.Hp(), 38);
    ASSERT_EQ(combat.numbers.size(), 1u);
    EXPECT_EQ(combat.numbers[0].num, 12);
    EXPECT_EQ(combat.numbers[0].type, wg::HpDecNumType::Hurt);
    EXPECT_EQ(combat.sparks.size(), 1u);
    // The samples fit a flash that rises to its peak at 0.1 s and is gone by 0.2 s: 0.05 s and
    // 0.15 s both read 0.5, and 0.25 s reads 0.
    Step(enemy, 0.05f);
    EXPECT_NEAR(Picture(enemy).hitFlash, 0.5f, 1e-5f);
    Step(enemy, 0.1f);
    EXPECT_NEAR(Picture(enemy).hitFlash, 0.5f, 1e-5f) << "falling again";
    Step(enemy, 0.1f);
    EXPECT_FLOAT_EQ(Picture(enemy).hitFlash, 0.0f);
}

TEST_F(EnemyTest, WeaponDamageIsCountedInFullButHiddenSkillsAreNot) {
    AddSkillConfig("bow");
    AddSkillConfig("bomb", R"("isHiddenSkill": true)");
    AddMonster("m", R"("hp": 5)");
    TestEntity& owner = MakeEntity("Owner");
    wg::BaseSkill* bow = owner.AddOrUpgradeSkill("bow");
    wg::BaseSkill* bomb = owner.AddOrUpgradeSkill("bomb");
    battle().RecordAddSkill("bow");
    battle().RecordAddSkill("bomb");  // listed, so that a count would show
    wg::HitResult hit;
    hit.damage = 9;
    hit.hitSkill = bomb;
    // A hit of 9 kills a monster of 5 hp, so the second hit needs a fresh one.
    Spawn("m").OnDamage(hit);
    hit.hitSkill = bow;
    Spawn("m").OnDamage(hit);
    ASSERT_EQ(battle().WeaponHurtDataDict().size(), 2u);
    EXPECT_EQ(battle().WeaponHurtDataDict()[0].hurtValue, 9) << "the full hit, beyond the hp left";
    EXPECT_EQ(battle().WeaponHurtDataDict()[1].hurtValue, 0);
}

TEST_F(EnemyTest, FinalBossReportsItsHpOnEveryHit) {
    AddMonster("boss", R"("hp": 100, "isFinalBoss": true)");
    wg::Enemy& boss = Spawn("boss");
    // The spy starts after the spawn, so the two calls counted below belong to the two hits.
    EventSpy<std::string, int, int, int> reports(wg::BattleEvent::OnBossHpChange());
    wg::HitResult hit;
    hit.damage = 30;
    boss.OnDamage(hit);
    boss.OnDamage(hit);
    ASSERT_EQ(reports.calls.size(), 2u);
    // 100 - 30 - 30 = 40. The report carries the record id, the hp left, the maximum and the id of
    // this very monster.
    EXPECT_EQ(reports.calls[1], std::make_tuple(std::string("boss"), 40, 100, boss.UniqueId()));
}

TEST_F(EnemyTest, DeathCountsAKillDissolvesDropsThenRemoves) {
    AddMonster("m",
               R"("hp": 5, "exp": 3, "dropList": [{"dropId": "gem", "countRateList": [{"count": 2, "weight": 1}]}])");
    AddItem("gem", R"("type": 4, "useEnemyExp": true)");
    wg::Enemy& enemy = Spawn("m", {2, 0, 0});
    wg::HitResult hit;
    hit.damage = 99;
    enemy.OnDamage(hit);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(battle().HitEnemyCount(), 1);
    EXPECT_FALSE(enemy.gameObject().GetComponent<wg::QuadTreeColliderBox>()->enabled());
    EXPECT_FALSE(enemy.gameObject().Find("Shadow")->activeSelf());
    // Drives the monster directly for a full second. It neither moves nor gets ahead in its death,
    // since half a second of frames later the loot is still not there: the dissolve runs on the
    // runtime's frames, not on OnUpdate.
    Step(enemy, 1.0f);
    EXPECT_EQ(enemy.transform().position().x, 2.0f) << "a dying monster is inert";

    const float dt = runtime().options().fixedDeltaTime;
    Frames(static_cast<int>(0.5f / dt));
    EXPECT_TRUE(combat.drops.empty());
    EXPECT_GT(Picture(enemy).dissolve, 0.4f);
    // About 0.75 s after the hit the loot is out while the monster is still present; it goes
    // within the next 0.3 s. The casts round frame counts down, so the checks keep clear of the
    // exact moments.
    Frames(static_cast<int>(0.25f / dt));
    ASSERT_EQ(combat.drops.size(), 1u);
    EXPECT_EQ(combat.drops[0].itemId, "gem");
    // One drop entry with count 2, not two entries. Its value 3 is the monster's exp, as
    // useEnemyExp asks.
    EXPECT_EQ(combat.drops[0].count, 2);
    EXPECT_EQ(combat.drops[0].value, 3);
    EXPECT_FALSE(Removed(enemy));
    Frames(static_cast<int>(0.3f / dt));
    EXPECT_EQ(combat.removed.size(), 1u);
}

TEST_F(EnemyTest, CoinsAreWorthTheValueOfTheBattleTimeReached) {
    struct Case {
        const char* timeAddValue;
        int battleSeconds;  // ascending: one run goes on from case to case
        int expected;
    };
    battle().StartBattle();
    // At 30 s no entry is reached and the coin is worth 0, not its addValue of 9. At exactly 60 s
    // the entry counts. At 450 s the latest reached entry, the one of 300 s, gives 2.
    for (const Case c :
         {Case{R"([{"time": 60, "addValue": 5}])", 30, 0}, Case{R"([{"time": 60, "addValue": 5}])", 60, 5},
          Case{R"([{"time": 0, "addValue": 1}, {"time": 300, "addValue": 2}, {"time": 600, "addValue": 3}])", 450,
               2}}) {
        AddItem("coin", fmt::format(R"("type": 1, "addValue": 9, "timeAddValue": {})", c.timeAddValue));
        AddMonster("m", R"("dropList": [{"dropId": "coin", "countRateList": [{"count": 1, "weight": 1}]}])");
        // Advances the clock by the difference to the case's time, here 30, 30 and 390 seconds.
        BattleSeconds(c.battleSeconds - battle().BattleTime());
        ASSERT_EQ(battle().BattleTime(), c.battleSeconds);
        combat.drops.clear();
        // Calls the drop directly, without a kill, so no frames pass and the battle time stays
        // where the case put it.
        Spawn("m").DropBattleItem();
        ASSERT_EQ(combat.drops.size(), 1u);
        EXPECT_EQ(combat.drops[0].value, c.expected) << c.timeAddValue << " at " << c.battleSeconds;
    }
}

TEST_F(EnemyTest, LootEntriesFollowTheirRules) {
    AddItem("gem", R"("type": 4, "addValue": 2.7, "canAddLevelRatio": true)");
    // The ratio scales the count because the gem sets canAddLevelRatio; its value is left alone.
    AddLevel(1.0f, 1.5f);
    AddMonster("m", R"("dropList": [
        {"dropId": "gone", "countRateList": [{"count": 1, "weight": 1}]},
        {"dropId": "gem", "countRateList": []},
        {"dropId": "gem", "countRateList": [{"count": 0, "weight": 1}]},
        {"dropId": "gem", "countRateList": [{"count": 3, "weight": 1}]}])");
    // Must exist before the drop, so that the message about the missing item is caught and
    // accepted as expected.
    eng::LogCapture log;
    Spawn("m").DropBattleItem();
    EXPECT_TRUE(LoggedAsExpected(log, "掉落道具配置表不存在, id: gone"));
    ASSERT_EQ(combat.drops.size(), 1u) << "missing, empty and zero-count entries drop nothing";
    EXPECT_EQ(combat.drops[0].count, 5) << "ceil(1.5 × 3)";
    EXPECT_EQ(combat.drops[0].value, 2) << "the item's value, truncated";
}

TEST_F(EnemyTest, KillToWinPaysItsLootExceptChestsAndEndsTheBattle) {
    AddItem("gem", R"("type": 4, "addValue": 5)");
    AddItem("box", R"("type": 10)");
    AddMonster("lord", R"("hp": 5, "killToWin": true, "isFinalBoss": true, "dropList": [
        {"dropId": "box", "countRateList": [{"count": 1, "weight": 1}]},
        {"dropId": "gem", "countRateList": [{"count": 2, "weight": 1}]}])");
    // The battle has to be running, or the check that it is no longer in play would prove nothing.
    battle().StartBattle();
    wg::Enemy& lord = Spawn("lord");
    wg::HitResult hit;
    hit.damage = 5;
    lord.OnDamage(hit);
    EXPECT_TRUE(combat.drops.empty()) << "paid, not dropped";
    // Two gems of 5 go straight to the player as 10 exp; the chest entry is neither paid nor
    // dropped.
    EXPECT_EQ(battle().PlayerData().exp, 10);
    EXPECT_TRUE(battle().IsKillFinalBoss());
    EXPECT_NE(battle().BattleStatus(), wg::BattleStatus::InPlay);
    EXPECT_FALSE(Removed(lord));
    // Removal comes within 0.15 s here, while an ordinary death still shows the monster after
    // about 0.75 s.
    Frames(static_cast<int>(0.15f / runtime().options().fixedDeltaTime));
    EXPECT_TRUE(Removed(lord));
}

TEST_F(EnemyTest, RemovingADestroyedMonsterReleasesItsCrowdAgent) {
    AddMonster("m");
    wg::Enemy& enemy = Spawn("m");
    EXPECT_EQ(combat.crowd.AgentCount(), 1u);
    enemy.RemoveSelfNow();
    // The agent is gone after one frame at the latest. From here the crowd alone is asked, because
    // the monster's object may no longer exist.
    Frames(1);
    EXPECT_EQ(combat.crowd.AgentCount(), 0u);
}

}  // namespace
}  // namespace test
