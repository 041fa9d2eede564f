// Bullets: how they fly, hit, end and come back from their pool.
#include <gtest/gtest.h>

#include "collision/ColliderScene.h"
#include "skill/BulletFixture.h"

namespace test {
namespace {

using wg::AdditionType;

// Adds the shooting of a single bolt and a look into its pool to the bullet field. Tests that need
// another target, template or facing arm a shooter themselves instead of calling Fire.
class BulletTest : public BulletFieldTest {
protected:
    void SetUp() override {
        BulletFieldTest::SetUp();
        // The plain monster of these tests has 10 hit points, so one hit of the weapons' fixed 4
        // damage leaves 6.
        AddMonster("m");
    }
    // One bolt of a hero's new weapon, fired by its first update, flying right.
    wg::Bullet& Fire(std::string_view fields = "", eng::Vec3 at = {}) {
        // Each call registers a weapon under a new id, so the loops over cases do not reuse an
        // earlier config. The first one is "w1", which a test below looks up by name.
        const std::string id = fmt::format("w{}", ++weapons_);
        AddWeapon(id, 2, fields);
        hero_ = &MakeShooter(true, at);
        Arm(*hero_, id);
        hero_->OnSkillUpdate(0.0f);
        // Holds only if no earlier bolt is still in the air, so a test that fires repeatedly has
        // to destroy the bullet and the hero and run a frame in between.
        EXPECT_EQ(Flying().size(), 1u);
        return *Flying().at(0);
    }
    // The pool goes by the template object's name, "Bolt", not by its asset path "Test/Bolt".
    std::size_t Pooled() const { return wg::PoolManager::Instance()->InactiveCount("Bolt"); }

    // Owner of the latest bolt, set by Fire and null before it. The scene owns the object, so the
    // pointer dangles once a test has destroyed it.
    Shooter* hero_ = nullptr;
    int weapons_ = 0;
};

// The limit is the configured count plus the addition with its fraction dropped: 1 + 2 = 3, and 3
// + 0.9 still gives 3. A configured 0 means no limit, and there the addition of 5 must not create
// one.
TEST_F(BulletTest, PierceLimitCountsContactsAndTheAddition) {
    struct Case {
        int recoveryOnColliderCount;
        float atkEnemyCountUp;
        int recycledOnContact;  // 0: never within ten
    };
    for (const Case c : {Case{1, 0.0f, 1}, Case{1, 2.0f, 3}, Case{3, 0.9f, 3}, Case{0, 5.0f, 0}}) {
        wg::Bullet& bullet = Fire(fmt::format(R"("recoveryOnColliderCount": {})", c.recoveryOnColliderCount));
        // Given after the shot is already flying, so the limit has to be read at the contact and
        // not stored at the fire.
        hero_->AddAdditionCount({0, AdditionType::AtkEnemyCountUp, c.atkEnemyCountUp});
        int recycledAt = 0;
        for (int contact = 1; contact <= 10 && recycledAt == 0; ++contact) {
            // A new monster for each contact, so the count does not depend on one monster
            // surviving ten hits.
            Hit(bullet, Spawn("m"));
            if (bullet.isDead()) recycledAt = contact;
        }
        EXPECT_EQ(recycledAt, c.recycledOnContact) << c.recoveryOnColliderCount << " + " << c.atkEnemyCountUp;
        // Clears the field for the next case. In the unlimited case the bolt is still flying and
        // would break the check for a single one in Fire.
        eng::Destroy(bullet.gameObject());
        eng::Destroy(hero_->gameObject());
        Frames(1);
    }
}

TEST_F(BulletTest, HitDealsTheSkillsDamageWithKnockBackAndPutsItsBuffs) {
    // Lighter than the push of 3, so the knock-back takes hold.
    AddMonster("light", R"("mass": 1)");
    wg::Bullet& bullet = Fire(R"("hitForce": 3, "hitForceTime": 0.2,
        "buffList": [{"type": 1, "remainTime": 2.0}])");
    wg::Enemy& enemy = Spawn("light", {0.0f, 2.0f, 0.0f});
    Hit(bullet, enemy);
    // Damage, push and buff all come from the one contact: 10 - 4 = 6 hit points, one force, and
    // the freeze from the buff entry.
    EXPECT_EQ(enemy.Hp(), 6);
    EXPECT_EQ(enemy.ForceCount(), 1) << "force 3 beats mass 1";
    EXPECT_TRUE(enemy.IsFrozen());
}

TEST_F(BulletTest, HitReportsTheOwnerSkillAndDirectionToTheTarget) {
    wg::Bullet& bullet = Fire();
    // Straight above the bolt, which flies right. A hit direction of y = 1 therefore comes from
    // the two positions and not from the flight.
    Shooter& target = MakeShooter(false, {0.0f, 3.0f, 0.0f});
    Hit(bullet, target);
    ASSERT_EQ(target.hits.size(), 1u);
    const wg::HitResult& hit = target.hits[0];
    EXPECT_EQ(hit.triggerEntity, hero_);
    EXPECT_EQ(hit.hitSkill, hero_->GetSkillById("w1"));
    EXPECT_EQ(hit.damage, 4);
    EXPECT_FLOAT_EQ(hit.hitDir.y, 1.0f);
}

// The layer follows the side of the owner, as both shooters use the same weapon and template.
TEST_F(BulletTest, HeroAndMonsterBulletsSitOnTheirOwnLayers) {
    AddWeapon("w", 2);
    for (const bool player : {true, false}) {
        Shooter& shooter = MakeShooter(player);
        Arm(shooter, "w");
        shooter.OnSkillUpdate(0.0f);
        ASSERT_FALSE(Flying().empty());
        // The hero's bolt is still flying when the monster fires, so the last in the list is the
        // newest one.
        EXPECT_EQ(Flying().back()->gameObject().GetComponent<wg::QuadTreeColliderBox>()->GetColliderLayerEnum(),
                  player ? wg::ColliderLayerEnum::PlayerEffect : wg::ColliderLayerEnum::EnemyEffect);
    }
}

TEST_F(BulletTest, HitsArriveThroughTheCollisionScene) {
    scene().CreateObject("Collisions").AddComponent<wg::ColliderScene>();
    wg::Bullet& bullet = Fire(R"("recoveryOnColliderCount": 1)");
    // At a distance of 0.1 the monster lies within reach of the bolt's 0.2 box, so the scene
    // itself has to find the contact. The other tests raise the event by hand.
    wg::Enemy& enemy = Spawn("m", {0.1f, 0.0f, 0.0f});
    Frames(1);  // registrations take effect at the next step
    wg::ColliderScene::Instance()->OnUpdate(combat.camera);
    EXPECT_EQ(enemy.Hp(), 6);
    EXPECT_TRUE(bullet.isDead());
}

TEST_F(BulletTest, FlightEndsWithItsLifeTimeAndReturnsToThePool) {
    wg::Bullet& bullet = Fire(R"("bulletMoveSpeed": 1, "recoveryDuration": 0.5)");
    // At 60 frames a second this is 0.33 s of the 0.5 s life; the 12 frames below bring it to 0.53
    // s.
    Frames(20);
    EXPECT_FALSE(bullet.isDead());
    Frames(12);
    EXPECT_TRUE(bullet.isDead());
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_EQ(Pooled(), 1u);
}

TEST_F(BulletTest, NothingAdvancesWhileTheBattleIsPaused) {
    wg::Bullet& bullet = Fire(R"("bulletMoveSpeed": 6, "recoveryDuration": 0.2)");
    battle().PauseBattle();
    // Half a second, well over the 0.2 s life, but neither the life time nor the 6 units a second
    // count while paused.
    Frames(30);
    EXPECT_FALSE(bullet.isDead());
    EXPECT_EQ(At(bullet), (eng::Vec2{}));
}

// With the addition allowed the speed is 10 × (1 + 0.5) = 15; without it the same addition is
// ignored and 10 remains. The doubled braces in the config stand for single ones, since the text
// passes through fmt::format.
TEST_F(BulletTest, FlightSpeedTakesTheSpeedAdditionOnlyWhenTheConfigAllows) {
    struct Case {
        const char* allow;
        float expected;
    };
    for (const Case c : {Case{"true", 15.0f}, Case{"false", 10.0f}}) {
        wg::Bullet& bullet = Fire(fmt::format(R"("bulletMoveSpeed": 10, "bulletMoveSpeedAddition": {},
            "additionCountList": [{{"lv": 1, "type": 4, "count": 0.5}}])",
                                              c.allow));
        EXPECT_FLOAT_EQ(bullet.moveSpeed(), c.expected) << c.allow;
        eng::Destroy(bullet.gameObject());
        eng::Destroy(hero_->gameObject());
        Frames(1);
    }
}

TEST_F(BulletTest, LeavingTheCameraEndsTheFlightWhenConfigured) {
    // At 60 units a second the bolt covers 1 unit a frame. The first frame carries it from 4.5
    // past the camera's right edge at 5, and the flight ends in the frame after.
    wg::Bullet& bullet = Fire(R"("bulletMoveSpeed": 60, "recoveryOutOfCamera": true)", {4.5f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_FALSE(bullet.isDead()) << "its box still overlaps the camera";
    Frames(1);
    EXPECT_TRUE(bullet.isDead());
}

TEST_F(BulletTest, WallReflectsOncePerExcursion) {
    // Left edge of the 10 x 16 camera at x = -5; flying left from x = -4.9.
    AddWeapon("w", 2, R"("bulletMoveSpeed": 12, "bounceWall": true, "recoveryDuration": 9)");
    // Just inside the edge: at 12 units a second one frame moves it 0.2, from -4.9 to -5.1.
    Shooter& shooter = MakeShooter(true, {-4.9f, 0.0f, 0.0f});
    shooter.lastMoveDir = {-1.0f, 0.0f, 0.0f};
    Arm(shooter, "w");
    shooter.OnSkillUpdate(0.0f);
    wg::Bullet& bullet = *Flying().at(0);
    Frames(1);  // moves out to -5.1: no bounce yet, the test comes before the step
    Frames(1);
    EXPECT_FLOAT_EQ(Dir(bullet).x, 1.0f) << "reflected at the left edge";
    bullet.transform().SetPosition({-6.0f, 0.0f, 0.0f});
    // Turned outwards by hand while it is still outside, so that a second reflection would show as
    // a change of sign.
    bullet.movement()->SetMoveDir({-1.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(Dir(bullet).x, -1.0f) << "still out through the same edge: no second reflection";
    // One frame inside the camera arms the reflection again. The direction still points left, so
    // the next trip outside has something to reflect.
    bullet.transform().SetPosition({0.0f, 0.0f, 0.0f});
    Frames(1);
    bullet.transform().SetPosition({-6.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(Dir(bullet).x, 1.0f) << "back inside, then out again: reflects again";
}

// The bolt re-aims in flight while its target lives. Losing the target must neither stop it nor
// turn it back to the place where the target was.
TEST_F(BulletTest, HomingFollowsALiveTargetAndFliesOnWhenItDies) {
    AddWeapon("w", 2, R"("targetType": 3, "bulletMoveSpeed": 6, "recoveryDuration": 9)");
    Shooter& shooter = MakeShooter(true);
    wg::Enemy& enemy = Spawn("m", {0.0f, 3.0f, 0.0f});
    // The weapon's target rule takes the monster held here, so it must be set before the fire.
    combat.nearest = &enemy;
    Arm(shooter, "w");
    shooter.OnSkillUpdate(0.0f);
    wg::Bullet& bullet = *Flying().at(0);
    EXPECT_FLOAT_EQ(Dir(bullet).y, 1.0f);
    // Level with the bolt and to its right, so a new aim turns the flight from straight up to
    // almost exactly right.
    enemy.transform().SetPosition({3.0f, At(bullet).y, 0.0f});
    Frames(1);
    EXPECT_GT(Dir(bullet).x, 0.99f) << "re-aimed at the moved target";
    eng::Destroy(enemy.gameObject());
    // A direction that the target never lay in: following it, or its last position, would change
    // this within the two frames.
    bullet.movement()->SetMoveDir({0.0f, -1.0f, 0.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(Dir(bullet).y, -1.0f) << "no target: keeps its last direction";
}

TEST_F(BulletTest, PictureTurnsToTheFlightDirection) {
    wg::Bullet& bullet = Fire(R"("bulletMoveSpeed": 1, "autoSyncMoveDirRotation": true)");
    // The angle is measured from facing right, counter-clockwise. Right comes last, so its 0 has
    // to be set again after the other turns and cannot be the starting value.
    for (const auto& [dir, degrees] : {std::pair{eng::Vec3{0, 1, 0}, 90.0f}, std::pair{eng::Vec3{0, -1, 0}, -90.0f},
                                       std::pair{eng::Vec3{1, 0, 0}, 0.0f}}) {
        bullet.SetMoveDir(dir);
        EXPECT_NEAR(bullet.transform().rotation(), degrees, 1e-3f);
    }
}

TEST_F(BulletTest, AcceleratingBulletGainsSpeedAlongItsAcceleration) {
    AddWeapon("w", 2, R"("effectPrefab": "Test/Lob", "bulletMoveSpeed": 1, "moveAccel": {"x": 0, "y": 2, "z": 0})");
    Shooter& shooter = MakeShooter(true);
    Arm(shooter, "w");
    shooter.OnSkillUpdate(0.0f);
    wg::Bullet& bullet = *Flying().at(0);
    // The length of the acceleration vector (0, 2, 0).
    EXPECT_FLOAT_EQ(bullet.movement()->accelSpeed(), 2.0f);
    // The frame's 1/60 s times 30 is 0.5 s, so the speed upwards grows to 2 × 0.5 = 1 while the 1
    // to the right stays.
    runtime().time().SetTimeScale(30.0f);  // half a second per frame
    Frames(1);
    runtime().time().SetTimeScale(1.0f);
    EXPECT_NEAR(bullet.movement()->finalSpeed().y, 2.0f * 0.5f, 1e-3f);
    EXPECT_NEAR(bullet.movement()->finalSpeed().x, 1.0f, 1e-5f);
}

TEST_F(BulletTest, ReusedBulletStartsAFreshFlight) {
    // Enough hit points to outlive both contacts.
    AddMonster("tank", R"("hp": 1000)");
    wg::Bullet& bullet = Fire(R"("bulletMoveSpeed": 12, "bounceWall": true, "recoveryDuration": 1,
        "recoveryOnColliderCount": 5, "targetType": 3)");
    wg::Enemy& enemy = Spawn("tank", {0.0f, 3.0f, 0.0f});
    // Two contacts stay under the limit of 5, so the bolt keeps flying with a count that the next
    // flight must not inherit.
    Hit(bullet, enemy);
    Hit(bullet, enemy);
    // About 1.17 s, past the life time of 1 s.
    Frames(70);
    ASSERT_TRUE(bullet.isDead());
    // A full second ends the weapon's cooldown and fires again.
    hero_->OnSkillUpdate(1.0f);
    ASSERT_EQ(Flying().size(), 1u);
    wg::Bullet& again = *Flying().at(0);
    EXPECT_EQ(&again, &bullet) << "the pooled object is reused";
    EXPECT_EQ(again.curColliderEnemyCount(), 0);
    EXPECT_FLOAT_EQ(again.recoveryDuration(), 1.0f);
    EXPECT_EQ(again.moveTarget(), nullptr);
    // Taken out of the pool again, with no second object made beside it.
    EXPECT_EQ(Pooled(), 0u);
}

// Three reasons to end meet here: the contact limit, a life time shorter than one frame, and a
// direct call. The first puts the bolt into the pool, and the others must find it already dead, or
// the pool would hold it twice and hand it to two shots.
TEST_F(BulletTest, RecycledTwiceInOneFrameReturnsToThePoolOnce) {
    wg::Bullet& bullet = Fire(R"("recoveryOnColliderCount": 1, "recoveryDuration": 0.001)");
    eng::LogCapture log;
    Hit(bullet, Spawn("m"));
    Frames(1);
    bullet.RecoverySelf();
    EXPECT_EQ(Pooled(), 1u);
    EXPECT_TRUE(log.Messages(eng::LogLevel::Error).empty());
}

TEST_F(BulletTest, BulletOfAGoneOwnerReturnsWithoutHitting) {
    wg::Bullet& bullet = Fire(R"("recoveryDuration": 9)");
    // No frame runs before the contact, so the owner counts as gone from this call on. The contact
    // then deals nothing, and the next frame returns the bolt long before its 9 s are over.
    eng::Destroy(hero_->gameObject());
    wg::Enemy& enemy = Spawn("m");
    Hit(bullet, enemy);
    EXPECT_EQ(enemy.Hp(), 10);
    Frames(1);
    EXPECT_TRUE(bullet.isDead());
    EXPECT_EQ(Pooled(), 1u);
}

}  // namespace
}  // namespace test
