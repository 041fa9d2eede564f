// The bullet-firing weapons, the shield and the magnet: their fire, bursts and
// timers, for hero and monster owners.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Random.h"
#include "engine/math/PortableMath.h"
#include "entity/BattleItem.h"
#include "skill/BulletFixture.h"
#include "skill/weapons/MagicElf.h"
#include "skill/weapons/SkillBullet.h"
#include "skill/weapons/SkillFrozen.h"
#include "skill/weapons/SkillMagnet.h"
#include "skill/weapons/SkillShield.h"

namespace test {
namespace {

using wg::AdditionType;

// Counter-clockwise from facing right: up is 90, down -90, left 180.
float DegreesOf(eng::Vec2 dir) { return eng::math::RadToDeg(eng::math::Atan2(dir.y, dir.x)); }

// Adds the directions of the flying bolts in whole degrees, in the order of Flying, so a volley
// can be compared as one list.
class BulletWeaponTest : public BulletFieldTest {
protected:
    std::vector<float> FlyingDegrees() const {
        std::vector<float> out;
        // Rounding removes the float noise of the trigonometry, which lets the lists be compared
        // exactly.
        for (const wg::Bullet* bullet : Flying()) out.push_back(std::round(DegreesOf(Dir(*bullet))));
        return out;
    }
};

// What every bullet-firing weapon shares: nothing before its template is
// ready, a fire on the first update after, bullets from the owner's fire
// position on the owner's side, and, for a monster, aimed at the hero.
TEST_F(BulletWeaponTest, BulletWeaponsFireOnceReadyFromTheOwnerOnItsSide) {
    struct Case {
        const char* name;
        int skillType;
        const char* fields;
    };
    AddMonster("m");
    // A fire angle of 0 takes the fan's spread away, so its shot can be checked against the target
    // like that of the plain bullet weapon.
    for (const Case c : {Case{"bullet", 2, R"("targetType": 3)"}, Case{"fan", 3, R"("targetType": 3, "fireAngle": 0)"},
                         Case{"frost", 4, R"("targetType": 3)"}}) {
        for (const bool player : {true, false}) {
            // The flag is written out as true or false, which gives each owner its own weapon id.
            const std::string id = fmt::format("{}{}", c.name, player);
            AddWeapon(id, c.skillType, c.fields);
            Shooter& shooter = MakeShooter(player, {1.0f, 1.0f, 0.0f});
            // Hero and monster stand on the same spot, 3 above the shooter, so straight up is the
            // right aim for either side.
            hero->transform().SetPosition({1.0f, 4.0f, 0.0f});
            wg::Enemy& enemy = Spawn("m", {1.0f, 4.0f, 0.0f});
            combat.nearest = &enemy;
            wg::BaseSkill* skill = shooter.AddOrUpgradeSkill(id);
            // A whole cooldown goes by without a fire, because no frame has run to load the
            // template.
            shooter.OnSkillUpdate(1.0f);
            EXPECT_TRUE(Flying().empty()) << id << ": nothing before the template is ready";
            Arm(shooter, id);
            shooter.OnSkillUpdate(0.0f);
            ASSERT_EQ(Flying().size(), 1u) << id;
            const wg::Bullet& bullet = *Flying()[0];
            EXPECT_EQ(At(bullet), (eng::Vec2{1.0f, 1.0f})) << id;
            EXPECT_EQ(bullet.gameObject().GetComponent<wg::QuadTreeColliderBox>()->GetColliderLayerEnum(),
                      player ? wg::ColliderLayerEnum::PlayerEffect : wg::ColliderLayerEnum::EnemyEffect)
                << id;
            // Skill type 4 is left out: its first shot goes to the right whatever the target, as
            // its own test below shows.
            if (c.skillType != 4) {
                EXPECT_NEAR(Dir(bullet).y, 1.0f, 1e-5f) << id << ": aimed up at the target";
            }
            // The fire came in an update of zero seconds, so the cooldown still has its full
            // length.
            EXPECT_FLOAT_EQ(skill->cdTime(), 1.0f) << id;
            eng::Destroy(shooter.gameObject());
            eng::Destroy(enemy.gameObject());
            Frames(1);
            // Bolts outlast the shooter, and the next round counts exactly one in the air.
            for (const auto& child : combat.effectLayer->children()) eng::Destroy(*child);
            Frames(1);
        }
    }
}

// The count is 3 + 1.8 with the fraction dropped, so 4 shots. Shot count and cooldown also stand
// earlier in the text that AddWeapon writes, and the values given here, coming later, are the ones
// that count.
TEST_F(BulletWeaponTest, BurstWithIntervalSpreadsItsShotsAndStops) {
    AddWeapon("w", 2, R"("fireBulletCount": 3, "fireInterval": 0.1, "cd": 9,
        "additionCountList": [{"lv": 1, "type": 7, "count": 1.8}])");
    Shooter& shooter = MakeShooter(true);
    auto& skill = static_cast<wg::Skill_Bullet&>(Arm(shooter, "w"));
    shooter.OnSkillUpdate(0.0f);
    std::vector<std::size_t> counts;
    // Six frames are 0.1 s, one interval. The list is read before each step, so its first entry is
    // the shot made by the fire itself.
    for (int frame = 0; frame < 24; frame += 6) {
        counts.push_back(Flying().size());
        Frames(6);
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3, 4})) << "at 0, 0.1, 0.2 and 0.3 s";
    EXPECT_FALSE(skill.IsBursting());
    // Five more intervals without a shot show that the burst has ended. OnSkillUpdate is not
    // called again, so no new fire can mix in.
    Frames(30);
    EXPECT_EQ(Flying().size(), 4u);
}

TEST_F(BulletWeaponTest, BurstWithoutIntervalFiresWholeInOneFrame) {
    AddWeapon("w", 2, R"("fireBulletCount": 3, "bulletUpDownRandomOffset": 0.5)");
    Shooter& shooter = MakeShooter(true);
    Arm(shooter, "w");
    // One roll for each shot, mapped onto the offset range: 0 gives -0.5, 0.5 gives 0 and 1 gives
    // 0.5.
    eng::Random::Shared().InjectValues({0.0f, 0.5f, 1.0f});
    shooter.OnSkillUpdate(0.0f);
    ASSERT_EQ(Flying().size(), 3u);
    // Flying right: the offsets run across the flight, from -0.5 to 0.5.
    EXPECT_NEAR(At(*Flying()[0]).y, -0.5f, 1e-5f);
    EXPECT_NEAR(At(*Flying()[1]).y, 0.0f, 1e-5f);
    EXPECT_NEAR(At(*Flying()[2]).y, 0.5f, 1e-5f);
}

TEST_F(BulletWeaponTest, NewFireRestartsARunningBurst) {
    AddWeapon("w", 2, R"("fireBulletCount": 5, "fireInterval": 0.5, "cd": 0.3)");
    Shooter& shooter = MakeShooter(true);
    auto& skill = static_cast<wg::Skill_Bullet&>(Arm(shooter, "w"));
    shooter.OnSkillUpdate(0.0f);
    // Just over one interval of 0.5 s: the first shot and one more are spent, which leaves 3 of 5.
    Frames(31);
    EXPECT_EQ(skill.bulletCount(), 3);
    // The cooldown of 0.3 s is over while shots are still waiting. The old rest of 3 is replaced,
    // not added to, and with the new first shot there are 2 + 1 = 3 in the air.
    shooter.OnSkillUpdate(0.3f);
    EXPECT_EQ(skill.bulletCount(), 4) << "a fresh burst of five, one shot spent";
    EXPECT_EQ(Flying().size(), 3u);
}

TEST_F(BulletWeaponTest, BurstTimerRunsOnWhileTheBattleIsPaused) {
    AddWeapon("w", 2, R"("fireBulletCount": 2, "fireInterval": 0.1, "bulletMoveSpeed": 6)");
    Shooter& shooter = MakeShooter(true);
    Arm(shooter, "w");
    shooter.OnSkillUpdate(0.0f);
    battle().PauseBattle();
    // 0.2 s, twice the interval, so the second shot comes out during the pause. Its flight is held
    // by the pause, which leaves it at the shooter's position.
    Frames(12);
    ASSERT_EQ(Flying().size(), 2u);
    EXPECT_EQ(At(*Flying()[1]), (eng::Vec2{})) << "the paused shot waits in place";
}

// Without an interval both shots leave in the same update, and the weapon is gone when that update
// returns. The bolts already fired fly on without it.
TEST_F(BulletWeaponTest, OneShotWeaponLeavesAfterItsLastShot) {
    AddWeapon("w", 2, R"("fireBulletCount": 2, "emptyBulletRemove": true)");
    Shooter& shooter = MakeShooter(true);
    Arm(shooter, "w");
    shooter.OnSkillUpdate(0.0f);
    EXPECT_EQ(Flying().size(), 2u);
    EXPECT_EQ(shooter.GetSkillById("w"), nullptr);
}

TEST_F(BulletWeaponTest, ShotPlaysTheWeaponsSound) {
    AddWeapon("w", 2, R"("fireAudioConfig": {"audioPath": "Audio/Effect/NailShot"})");
    Shooter& shooter = MakeShooter(true);
    Arm(shooter, "w");
    const auto& output = static_cast<const eng::SimulatedAudioOutput&>(runtime().audio());
    Frames(20);  // past the start, where a sound counts as a repeat
    // Other sounds may be playing already, so the test looks at the increase and not at the total.
    const std::size_t before = output.playingCount();
    shooter.OnSkillUpdate(0.0f);
    Frames(1);  // the sound loads and starts
    EXPECT_EQ(output.playingCount(), before + 1);
}

// One-sided, shot n turns by n × 10 degrees. Symmetrical, the odd shots take 10, 20, 30 and the
// even ones 0, -10, -20. Facing left flips the sign of each turn; the base direction stays right,
// since the shooter's move direction is not changed along with its facing.
TEST_F(BulletWeaponTest, FanTurnsEachShotFromTheFacingSide) {
    struct Case {
        bool faceRight;
        bool symmetric;
        std::vector<float> degrees;
    };
    int n = 0;
    for (const Case& c :
         {Case{true, true, {10, 0, 20, -10, 30, -20}}, Case{true, false, {10, 20, 30, 40, 50, 60}},
          Case{false, true, {-10, 0, -20, 10, -30, 20}}, Case{false, false, {-10, -20, -30, -40, -50, -60}}}) {
        const std::string id = fmt::format("fan{}", ++n);
        AddWeapon(id, 3,
                  fmt::format(R"("fireBulletCount": 6, "fireAngle": 10, "isSymmetricalAngle": {}, "targetType": 1)",
                              c.symmetric));
        Shooter& shooter = MakeShooter(true);
        shooter.SetIsFaceRight(c.faceRight);
        Arm(shooter, id);
        shooter.OnSkillUpdate(0.0f);
        EXPECT_EQ(FlyingDegrees(), c.degrees) << c.faceRight << c.symmetric;
        // The next case reads the directions of all flying bolts, so none may be left over.
        for (const auto& child : combat.effectLayer->children()) eng::Destroy(*child);
        eng::Destroy(shooter.gameObject());
        Frames(1);
    }
}

// Rules 2, 3 and 4 aim at the monster straight above. Rule 1 takes the move direction even with a
// monster there, and rule 3 falls back to it without one. Rule 7 fires nothing, hence the empty
// list.
TEST_F(BulletWeaponTest, FanAimsAtItsTargetOrFallsBackToTheMoveDirection) {
    struct Case {
        int targetType;
        bool enemy;
        std::vector<float> degrees;  // one shot
    };
    AddMonster("m");
    int n = 0;
    for (const Case& c : {Case{3, true, {90}}, Case{3, false, {180}}, Case{2, true, {90}}, Case{4, true, {90}},
                          Case{1, true, {180}}, Case{7, true, {}}}) {
        const std::string id = fmt::format("fan{}", ++n);
        AddWeapon(id, 3, fmt::format(R"("fireAngle": 0, "targetType": {})", c.targetType));
        Shooter& shooter = MakeShooter(true);
        // Left is neither the shooter's default direction nor that of the target, so 180 degrees
        // can only come from this line.
        shooter.lastMoveDir = {-1.0f, 0.0f, 0.0f};
        wg::Enemy* enemy = c.enemy ? &Spawn("m", {0.0f, 5.0f, 0.0f}) : nullptr;
        // Set even when null, so the monster destroyed in the case before is not left as the
        // nearest.
        combat.nearest = enemy;
        Arm(shooter, id);
        shooter.OnSkillUpdate(0.0f);
        EXPECT_EQ(FlyingDegrees(), c.degrees) << "rule " << c.targetType << " enemy " << c.enemy;
        for (const auto& child : combat.effectLayer->children()) eng::Destroy(*child);
        eng::Destroy(shooter.gameObject());
        if (enemy != nullptr) eng::Destroy(enemy->gameObject());
        Frames(1);
    }
}

// Each shot turns 30 degrees clockwise from the last, so twelve make the full circle. The life
// time of 99 s keeps all of them in the air to be counted, and neither the 3 configured shots nor
// the 2 added ones change the single shot per fire.
TEST_F(BulletWeaponTest, FrostBowGoesRoundTheClockOneShotPerCooldown) {
    AddWeapon("w", 4, R"("fireBulletCount": 3, "recoveryDuration": 99,
        "additionCountList": [{"lv": 1, "type": 7, "count": 2}])");
    Shooter& shooter = MakeShooter(true);
    Arm(shooter, "w");
    // The first update fires because the skill is ready, and each later one covers exactly one
    // cooldown of 1 s.
    for (int i = 0; i < 13; ++i) shooter.OnSkillUpdate(1.0f);
    const std::vector<float> degrees = FlyingDegrees();
    ASSERT_EQ(degrees.size(), 13u) << "one shot per cooldown whatever the shot count";
    EXPECT_EQ(std::vector<float>(degrees.begin(), degrees.begin() + 4), (std::vector<float>{0, -30, -60, -90}));
    EXPECT_EQ(degrees[12], degrees[0]) << "the thirteenth repeats the first";
}

TEST_F(BulletWeaponTest, FrostBowEndsAfterItsTime) {
    AddWeapon("w", 4, R"("removeInTime": 2)");
    Shooter& shooter = MakeShooter(true);
    Arm(shooter, "w");
    // 1.5 s of the 2 s are used; the next half second completes them.
    shooter.OnSkillUpdate(1.5f);
    Frames(1);
    EXPECT_NE(shooter.GetSkillById("w"), nullptr);
    shooter.OnSkillUpdate(0.5f);
    Frames(1);
    EXPECT_EQ(shooter.GetSkillById("w"), nullptr);
}

// Raises a shield on a hero. It uses the plain template, which has no bullet or collider, as the
// shield's picture.
class ShieldTest : public BulletWeaponTest {
protected:
    wg::Skill_Shield& Raise(std::string_view additions = "[]") {
        AddWeapon("shield", 9,
                  fmt::format(R"("effectPrefab": "Test/Plain", "cd": 10, "invincibleTime": 1,
            "additionCountList": {})",
                              additions));
        shooter_ = &MakeShooter(true);
        // The shield is up as soon as this returns: being ready raises it, with no skill update
        // needed.
        return static_cast<wg::Skill_Shield&>(Arm(*shooter_, "shield"));
    }
    Shooter* shooter_ = nullptr;
};

TEST_F(ShieldTest, BreaksThenGuardsThenRisesAfterItsRecharge) {
    // Invincible (1 + 0.5) × (1 + 1) = 3 s; recharge (10 − 2) × (1 − 0.5) = 4 s.
    wg::Skill_Shield& shield = Raise(R"([{"lv": 1, "type": 5, "count": 0.5}, {"lv": 1, "type": 6, "count": 1},
        {"lv": 1, "type": 8, "count": 2}, {"lv": 1, "type": 9, "count": 0.5}])");
    ASSERT_TRUE(shield.HasShield());
    // The picture is the first and so far the sole object on the effect layer, as this weapon
    // shoots nothing.
    eng::GameObject* picture = combat.effectLayer->child(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->activeSelf());
    // Breaks the shield by hand. The picture goes at once and the invincible time starts.
    shield.HideShield();
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_TRUE(shield.IsInvincible());
    // Just short of the 3 s of invincibility; the 0.2 s below take it to 3.1.
    shooter_->OnSkillUpdate(2.9f);
    EXPECT_TRUE(shield.IsInvincible());
    shooter_->OnSkillUpdate(0.2f);
    EXPECT_FALSE(shield.IsInvincible());
    // The recharge starts when the guard has ended: 3.9 s are short of its 4, and the next 0.2 s
    // complete it. Counted from the break, 7 s would already have passed and the shield would be
    // up here.
    shooter_->OnSkillUpdate(3.9f);
    EXPECT_FALSE(shield.HasShield());
    shooter_->OnSkillUpdate(0.2f);
    EXPECT_TRUE(shield.HasShield());
    EXPECT_TRUE(picture->activeSelf());
}

TEST_F(ShieldTest, RemovedShieldReturnsItsPictureToThePool) {
    Raise();
    shooter_->RemoveSkill(*shooter_->GetSkillById("shield"));
    // The picture is looked for in the pool one frame after the removal.
    Frames(1);
    EXPECT_EQ(wg::PoolManager::Instance()->InactiveCount("Plain"), 1u);
}

// Picks up a magnet, once or repeatedly, for the same hero.
class MagnetTest : public BulletWeaponTest {
protected:
    // The first call registers the weapon and makes the hero. Later calls pick the same skill
    // again, which is at its highest level of 1 already. It does not wait for the template, so the
    // tests see the magnet before any frame has run.
    wg::Skill_Magnet& Pick() {
        if (shooter_ == nullptr) {
            AddWeapon("magnet", 12, R"("effectPrefab": "Test/Plain", "removeInTime": 2, "maxLv": 1,
                "additionCountList": [{"lv": 1, "type": 17, "count": 29}])");
            shooter_ = &MakeShooter(true);
        }
        return static_cast<wg::Skill_Magnet&>(*shooter_->AddOrUpgradeSkill("magnet"));
    }
    Shooter* shooter_ = nullptr;
};

TEST_F(MagnetTest, AddsATaggedPickupBoxForItsTime) {
    wg::Skill_Magnet& magnet = Pick();
    auto* box = magnet.gameObject().GetComponent<wg::QuadTreeColliderBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetColliderLayerEnum(), wg::ColliderLayerEnum::PlayerItemCheck);
    // The addition of 29 at level 1 brings the box to 30 on each side.
    EXPECT_EQ(box->Size(), (eng::Vec2{30.0f, 30.0f}));
    EXPECT_EQ(box->colliderTag, (std::vector<std::string>{std::string(wg::BattleItem::kMagnetTag)}));
    shooter_->OnSkillUpdate(2.0f);
    Frames(1);
    EXPECT_EQ(shooter_->GetSkillById("magnet"), nullptr);
}

TEST_F(MagnetTest, PickedAgainItLastsItsFullTimeFromThen) {
    Pick();
    shooter_->OnSkillUpdate(1.5f);
    // 0.5 s are left at this point. Picking again sets the time back to the full 2 s and does not
    // add to the rest, which would give 2.5.
    wg::Skill_Magnet& again = Pick();
    EXPECT_FLOAT_EQ(again.lifeTime(), 2.0f);
    // 3 s after the first pick, beyond its original end, and still 0.5 s before the new one.
    shooter_->OnSkillUpdate(1.5f);
    Frames(1);
    EXPECT_NE(shooter_->GetSkillById("magnet"), nullptr);
}

// Summons elves around a hero standing at (1, 1), away from the origin, so that a ring placed
// around the origin would not pass.
class ElvesTest : public BulletWeaponTest {
protected:
    wg::BaseSkill& Summon(std::string_view fields) {
        AddWeapon("elves", 6, fmt::format(R"("effectPrefab": "Test/Elf", "cd": 10, {})", fields));
        shooter_ = &MakeShooter(true, {1.0f, 1.0f, 0.0f});
        return Arm(*shooter_, "elves");
    }
    // The elves still shown, including those that are shrinking. It relies on the effect layer
    // holding nothing else, since another active object would put a null into the list.
    std::vector<wg::SkillEffect_MagicElves*> Elves() const {
        std::vector<wg::SkillEffect_MagicElves*> out;
        for (const auto& child : combat.effectLayer->children()) {
            if (child->activeSelf()) out.push_back(child->GetComponent<wg::SkillEffect_MagicElves>());
        }
        return out;
    }
    Shooter* shooter_ = nullptr;
};

// Four elves, 3 + 1, share the circle at 360 / 4 = 90 degrees each, and the radius is 2 × (1 +
// 0.5) = 3. The second one stands at 90 degrees, straight above the owner: (1, 1 + 3).
TEST_F(ElvesTest, RingSpacesItsElvesEvenlyAtTheGrownRadius) {
    Summon(R"("fireBulletCount": 3, "radius": 2, "bulletMoveSpeed": 90,
        "additionCountList": [{"lv": 1, "type": 7, "count": 1}, {"lv": 1, "type": 3, "count": 0.5}])");
    shooter_->OnSkillUpdate(0.0f);
    const auto elves = Elves();
    ASSERT_EQ(elves.size(), 4u);
    for (std::size_t i = 0; i < elves.size(); ++i) {
        EXPECT_FLOAT_EQ(elves[i]->curAngle(), 90.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(elves[i]->radius(), 3.0f);
    }
    EXPECT_NEAR(elves[1]->transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(elves[1]->transform().position().y, 4.0f, 1e-5f);
}

TEST_F(ElvesTest, ElvesCircleTheirOwnerThenShrinkIntoThePool) {
    Summon(R"("fireBulletCount": 1, "radius": 1, "bulletMoveSpeed": 90, "recoveryDuration": 1)");
    shooter_->OnSkillUpdate(0.0f);
    wg::SkillEffect_MagicElves& elf = *Elves().at(0);
    // Moved after the elf was placed, so the distance check below fails if the circle keeps its
    // first centre.
    shooter_->transform().SetPosition({5.0f, 0.0f, 0.0f});
    // Half a second at 90 degrees a second is 45 degrees.
    Frames(30);
    EXPECT_NEAR(elf.curAngle(), 45.0f, 0.5f);
    EXPECT_NEAR((elf.transform().position() - shooter_->transform().position()).xy().Length(), 1.0f, 1e-4f)
        << "follows the moved owner";
    // Together 61 frames, just past the life time of 1 s. The elf is marked as hidden first but
    // stays active while it shrinks, and goes into the pool after that.
    Frames(31);
    EXPECT_TRUE(elf.isHide());
    EXPECT_TRUE(elf.gameObject().activeSelf()) << "shrinking first";
    Frames(15);
    EXPECT_FALSE(elf.gameObject().activeSelf());
    EXPECT_EQ(wg::PoolManager::Instance()->InactiveCount("Elf"), 1u);
}

TEST_F(ElvesTest, SuperRingComesOnceAtOnceAndStays) {
    Summon(
        R"("isSuper": true, "maxLv": 1, "fireBulletCount": 2, "radius": 1, "bulletMoveSpeed": 90, "recoveryDuration": 0.5)");
    EXPECT_EQ(Elves().size(), 2u) << "spawned when ready, before any fire";
    // A whole cooldown, after which an ordinary ring would come again.
    shooter_->OnSkillUpdate(10.0f);
    // 2 s, four times the configured duration of 0.5 s, which does not end this ring.
    Frames(120);
    EXPECT_EQ(Elves().size(), 2u) << "no second ring, and these never expire";
}

TEST_F(ElvesTest, ElfHitsEachMonsterOncePerEntryAndNothingElse) {
    AddMonster("m");
    Summon(R"("fireBulletCount": 1, "radius": 1, "bulletMoveSpeed": 90)");
    shooter_->OnSkillUpdate(0.0f);
    wg::SkillEffect_MagicElves& elf = *Elves().at(0);
    auto& box = *elf.gameObject().GetComponent<wg::QuadTreeColliderBox>();
    wg::Enemy& enemy = Spawn("m");
    // It sits on the enemy layer like a monster but is not a wg::Enemy, so the elf has to look at
    // the kind of entity and not at the layer alone.
    Shooter& notAMonster = MakeShooter(false);
    box.OnColliderEnterEvent.Invoke(enemy.gameObject().GetComponent<wg::QuadTreeColliderBox>());
    box.OnColliderEnterEvent.Invoke(notAMonster.gameObject().GetComponent<wg::QuadTreeColliderBox>());
    // One contact takes the usual 4 of 10 hit points.
    EXPECT_EQ(enemy.Hp(), 6);
    EXPECT_TRUE(notAMonster.hits.empty());
}

// Owners and targets dying while shots are still in the air or waiting on the
// burst timer: nothing freed is touched and every bullet comes home.
TEST_F(BulletWeaponTest, OwnerAndTargetDyingMidBurstLeaveNothingBehind) {
    struct Case {
        const char* name;
        int skillType;
        const char* fields;
    };
    AddMonster("m");
    for (
        const Case c :
        {Case{"bullet", 2, R"("fireBulletCount": 4, "fireInterval": 0.1, "targetType": 3, "bulletMoveSpeed": 3)"},
         Case{"fan", 3, R"("fireBulletCount": 4, "fireInterval": 0.1, "targetType": 3, "fireAngle": 15)"},
         Case{"frost", 4, R"("targetType": 3, "bulletMoveSpeed": 3)"},
         Case{
             "elves", 6,
             R"("effectPrefab": "Test/Elf", "fireBulletCount": 3, "radius": 3, "bulletMoveSpeed": 90, "recoveryDuration": 9)"},
         Case{"shield", 9, R"("effectPrefab": "Test/Plain", "cd": 1, "invincibleTime": 1)"},
         Case{"magnet", 12, R"("effectPrefab": "Test/Plain", "removeInTime": 5)"}}) {
        for (const bool player : {true, false}) {
            const std::string id = fmt::format("{}{}", c.name, player);
            AddWeapon(id, c.skillType, c.fields);
            Shooter& shooter = MakeShooter(player);
            wg::Enemy& enemy = Spawn("m", {0.0f, 3.0f, 0.0f});
            combat.nearest = &enemy;
            // A monster aims at the hero, so a separate one is made here to be destroyed. The
            // fixture's own hero stays alive and is put back at the end of the round.
            if (!player) combat.hero = &MakeShooter(true, {0.0f, 3.0f, 0.0f});
            Arm(shooter, id);
            shooter.OnSkillUpdate(0.0f);
            // About 0.12 s: the second shot of the bursts is out and two are still waiting when
            // the target dies.
            Frames(7);
            eng::Destroy(enemy.gameObject());
            if (!player) eng::Destroy(combat.hero.Get()->gameObject());
            // At about 0.23 s the third shot has come due without a target, and the fourth is
            // still waiting when the owner goes.
            Frames(7);
            eng::Destroy(shooter.gameObject());
            // 6 s for what is left on the effect layer to come home.
            Frames(60 * 6);
            EXPECT_EQ(Shown(), 0u) << id << ": every bullet, elf and picture back in its pool";
            combat.hero = hero;
        }
    }
}

}  // namespace
}  // namespace test
