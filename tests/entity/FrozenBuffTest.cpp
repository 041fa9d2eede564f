// The freeze: a monster stops where it stands under an ice effect until the
// freeze runs out or the monster dies.
#include <gtest/gtest.h>

#include <memory>

#include "entity/Buff.h"
#include "entity/EnemyFixture.h"

namespace test {
namespace {

class FrozenBuffTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        freeze.type = wg::BuffType::Frozen;
        freeze.buffPrefab = wg::TemplateReference("Prefabs/Effect/FrozenIce");
    }

    std::unique_ptr<wg::Buff> Freeze(float seconds) {
        freeze.remainTime = seconds;
        auto buff = std::make_unique<wg::Buff>();
        buff->Init(nullptr, freeze);
        return buff;
    }
    // The ice shows on the monster: alive, under it and active.
    static bool Shown(const eng::Handle<eng::GameObject>& ice, const wg::Enemy& enemy) {
        const eng::GameObject* node = ice.Get();
        return node != nullptr && node->activeInHierarchy() && node->IsChildOf(enemy.gameObject());
    }
    // Frames until the ice effect's template has arrived.
    eng::GameObject* IceOn(wg::Enemy& enemy) {
        for (int i = 0; i < 60; ++i) {
            if (eng::GameObject* ice = enemy.gameObject().Find("FrozenIce")) return ice;
            Frames(1);
        }
        return nullptr;
    }

    wg::BuffConfig freeze;
};

TEST_F(FrozenBuffTest, FrozenMonsterStandsStillButStillHurtsTheHero) {
    AddMonster("m", R"("speed": 2, "damage": 4, "damageInterval": 1)");
    wg::Enemy& enemy = Spawn("m", {0.5f, 0, 0});
    enemy.AddForce(wg::ForceVelocity(1, 0, 3.0f, 1.0f));
    enemy.AddBuff(Freeze(3.0f));
    EXPECT_TRUE(enemy.IsFrozen());
    EXPECT_TRUE(combat.crowd.IsLocked(enemy.agentId()));
    Touch(enemy);
    Step(enemy, 0.5f, 4);
    EXPECT_FLOAT_EQ(enemy.transform().position().x, 0.5f);
    EXPECT_EQ(hero->hits.size(), 2u);
    Step(enemy, 0.5f, 2);  // the freeze ends after 3 s
    EXPECT_FALSE(enemy.IsFrozen());
    EXPECT_FALSE(combat.crowd.IsLocked(enemy.agentId()));
    Step(enemy, 0.5f);
    EXPECT_GT(enemy.transform().position().x, 0.5f) << "the paused push moves it once thawed";
}

TEST_F(FrozenBuffTest, MonsterThatIgnoresFreezingIsNeverFrozen) {
    AddMonster("m", R"("ignoreFrozenBuff": true)");
    wg::Enemy& enemy = Spawn("m");
    enemy.AddBuff(Freeze(3.0f));
    EXPECT_FALSE(enemy.IsFrozen());
    EXPECT_TRUE(enemy.BuffList().empty());
}

TEST_F(FrozenBuffTest, IceEffectGoesWhenTheFreezeEnds) {
    AddMonster("m");
    wg::Enemy& enemy = Spawn("m");
    enemy.AddBuff(Freeze(1.0f));
    eng::Handle<eng::GameObject> ice = IceOn(enemy);
    ASSERT_TRUE(Shown(ice, enemy));
    Step(enemy, 1.0f);
    EXPECT_FALSE(Shown(ice, enemy));
    EXPECT_FALSE(enemy.IsFrozen());
}

TEST_F(FrozenBuffTest, DeathEndsTheFreezeTheSameWay) {
    AddMonster("m", R"("hp": 5)");
    wg::Enemy& enemy = Spawn("m");
    enemy.AddBuff(Freeze(10.0f));
    eng::Handle<eng::GameObject> ice = IceOn(enemy);
    ASSERT_TRUE(Shown(ice, enemy));
    wg::HitResult hit;
    hit.damage = 5;
    enemy.OnDamage(hit);
    EXPECT_FALSE(Shown(ice, enemy));
    EXPECT_FALSE(combat.crowd.IsLocked(enemy.agentId()));
    EXPECT_TRUE(enemy.BuffList().empty());
}

TEST_F(FrozenBuffTest, FreezeFromTheKillingHitGoesAwayWithTheMonster) {
    AddMonster("m", R"("hp": 5)");
    wg::Enemy& enemy = Spawn("m");
    wg::HitResult hit;
    hit.damage = 5;
    enemy.OnDamage(hit);
    enemy.AddBuff(Freeze(10.0f));  // a bullet applies its buffs after the damage
    eng::Handle<eng::GameObject> ice = IceOn(enemy);
    EXPECT_TRUE(enemy.IsFrozen());
    Frames(static_cast<int>(1.1f / runtime().options().fixedDeltaTime));
    EXPECT_TRUE(Removed(enemy));
    EXPECT_FALSE(Shown(ice, enemy));
}

// A crowd under a freezing weapon thaws and freezes all the time: the ice of
// a freeze that ended waits, off its monster, for the next one.
TEST_F(FrozenBuffTest, IceOfAThawedMonsterShowsOnTheNextOneEvenAfterTheFirstIsGone) {
    AddMonster("m");
    wg::Enemy& first = Spawn("m");
    wg::Enemy& second = Spawn("m", {-3, 0, 0});
    first.AddBuff(Freeze(1.0f));
    const eng::Handle<eng::GameObject> ice(IceOn(first));
    ASSERT_TRUE(Shown(ice, first));
    Step(first, 1.0f);
    eng::Destroy(first.gameObject());
    Frames(1);

    second.AddBuff(Freeze(1.0f));

    EXPECT_TRUE(Shown(ice, second));
    EXPECT_EQ(second.gameObject().Find("FrozenIce"), ice.Get());
}

TEST_F(FrozenBuffTest, IceArrivingAfterTheFreezeEndedIsNotShown) {
    AddMonster("m");
    wg::Enemy& enemy = Spawn("m");
    enemy.AddBuff(Freeze(0.01f));
    Step(enemy, 0.02f);  // ended before the template could load
    Frames(10);
    EXPECT_EQ(enemy.gameObject().Find("FrozenIce"), nullptr);
}

}  // namespace
}  // namespace test
