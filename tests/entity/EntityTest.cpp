// The entity core: hit points, the skill lists, the addition sum and buffs.
#include <gtest/gtest.h>

#include <memory>

#include "entity/Buff.h"
#include "entity/ForceVelocity.h"
#include "support/CombatFixture.h"

namespace test {
namespace {

using wg::AdditionType;

TEST(ForceVelocityTest, SpeedFallsLinearlyToZeroOverItsTime) {
    struct Case {
        float passTime;
        float expectedSpeed;
    };
    // The speed is 10 × (1 - t / 0.5): 0.25 s leaves 5. At 0.7 s the formula would go below zero
    // and pull backwards, so the expected speed stays at 0. The push counts as finished at exactly
    // 0.5 s.
    for (const Case c : {Case{0.0f, 10.0f}, Case{0.25f, 5.0f}, Case{0.5f, 0.0f}, Case{0.7f, 0.0f}}) {
        // A new push per case, because UpdateTime adds to the time already passed.
        wg::ForceVelocity push(1.0f, 0.0f, 10.0f, 0.5f);
        push.UpdateTime(c.passTime);
        EXPECT_FLOAT_EQ(push.GetCurForce().x, c.expectedSpeed) << "after " << c.passTime << " s";
        EXPECT_EQ(push.IsFinish(), c.passTime >= 0.5f);
    }
}

class EntityTest : public CombatTest {};

TEST_F(EntityTest, HpStaysBetweenZeroAndMax) {
    struct Case {
        int hp;
        int change;  // > 0 heals, < 0 damages
        int expected;
    };
    // Covers plain changes and both limits: 5 - 9 stops at 0 and 5 + 9 stops at the maximum of 10.
    // The zero change takes the healing branch and must leave hp alone.
    for (const Case c : {Case{5, -3, 2}, Case{5, -9, 0}, Case{5, 3, 8}, Case{5, 9, 10}, Case{5, -0, 5}}) {
        TestEntity& entity = MakeEntity();
        entity.SetMaxHp(10);
        entity.SetHp(c.hp);
        // DecHp takes the damage as a positive amount, hence the sign change.
        if (c.change < 0)
            entity.DecHp(-c.change);
        else
            entity.AddHp(c.change, false);
        EXPECT_EQ(entity.Hp(), c.expected) << c.hp << " changed by " << c.change;
    }
}

TEST_F(EntityTest, KillSelfEmptiesHpThroughTheVirtualSlots) {
    // Replaces the death hook with a counter, which shows that KillSelf reaches an override in a
    // derived class and does so exactly once.
    struct Dying : TestEntity {
        int deaths = 0;
        void OnDead() override { ++deaths; }
    };
    auto& entity = scene().CreateObject("Dying").AddComponent<Dying>();
    entity.SetMaxHp(30);
    entity.SetHp(30);
    entity.KillSelf();
    EXPECT_TRUE(entity.IsDead());
    EXPECT_EQ(entity.deaths, 1);
}

// Two flags make four kinds, and a skill lands in the full list plus the one list of its kind. A
// skill with both flags is in the hidden passive list and in neither the passive nor the hidden
// one.
TEST_F(EntityTest, EachSkillGoesToTheListOfItsKind) {
    AddSkillConfig("weapon");
    AddSkillConfig("passive", R"("isPassiveSkill": true)");
    AddSkillConfig("hidden", R"("isHiddenSkill": true)");
    AddSkillConfig("timed", R"("isHiddenSkill": true, "isPassiveSkill": true)");
    TestEntity& entity = MakeEntity();
    for (const char* id : {"weapon", "passive", "hidden", "timed"}) ASSERT_NE(entity.AddOrUpgradeSkill(id), nullptr);

    const auto ids = [](const wg::Entity::SkillList& list) {
        std::vector<std::string> out;
        for (const auto& skill : list) out.push_back(skill->ID());
        return out;
    };
    // The full list keeps the order in which the skills were gained.
    EXPECT_EQ(ids(entity.AllSkillList()), (std::vector<std::string>{"weapon", "passive", "hidden", "timed"}));
    EXPECT_EQ(ids(entity.NormalSkillList()), std::vector<std::string>{"weapon"});
    EXPECT_EQ(ids(entity.PassiveSkillList()), std::vector<std::string>{"passive"});
    EXPECT_EQ(ids(entity.HiddenSkillList()), std::vector<std::string>{"hidden"});
    EXPECT_EQ(ids(entity.HiddenPassiveSkillList()), std::vector<std::string>{"timed"});
    EXPECT_EQ(entity.GetSkillById("hidden")->ID(), "hidden");
    EXPECT_EQ(entity.GetSkillById("absent"), nullptr);
}

TEST_F(EntityTest, UnknownSkillIdIsLoggedAndGainsNothing) {
    TestEntity& entity = MakeEntity();
    eng::LogCapture log;
    EXPECT_EQ(entity.AddOrUpgradeSkill("404"), nullptr);
    EXPECT_EQ(entity.AddOrUpgradeSkillToLv("404", 3), nullptr);
    EXPECT_TRUE(LoggedAsExpected(log, "不存在当前技能配置表 id: 404"));
    EXPECT_TRUE(entity.AllSkillList().empty());
    // A failed gain must not leave an empty child node under the entity.
    EXPECT_EQ(entity.SelfTransform().childCount(), 0u);
}

TEST_F(EntityTest, GainingAgainUpgradesTheHeldSkill) {
    AddSkillConfig("whip");
    TestEntity& entity = MakeEntity();
    wg::BaseSkill* first = entity.AddOrUpgradeSkill("whip");
    wg::BaseSkill* again = entity.AddOrUpgradeSkill("whip");
    // Gaining a held skill returns the same object one level higher, so pointers to it stay good
    // and the list does not grow.
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->Lv(), 2);
    // The first gain is not counted as a level-up; the second is.
    EXPECT_EQ(Counting(again).lvUps, 1);
    EXPECT_EQ(entity.AllSkillList().size(), 1u);
}

TEST_F(EntityTest, AdditionSumCountsOwnAndPassiveSkillsButNotWeapons) {
    // The weapon's 100 dwarfs the other amounts, so it would stand out if it leaked into the
    // entity's sum.
    AddSkillConfig("weapon", R"("additionCountList": [{"lv": 1, "type": 1, "count": 100}])");
    AddSkillConfig("passive", R"("isPassiveSkill": true, "additionCountList": [{"lv": 1, "type": 1, "count": 2}])");
    AddSkillConfig("timed", R"("isPassiveSkill": true, "isHiddenSkill": true,
                               "additionCountList": [{"lv": 1, "type": 1, "count": 0.5}])");
    TestEntity& entity = MakeEntity();
    entity.AddAdditionCount({0, AdditionType::AtkUp, 1.0f});
    // The first value is a level, and the sum takes the entry in whatever the level says.
    entity.AddAdditionCount({7, AdditionType::AtkUp, 1.0f});  // the level is the caller's business
    for (const char* id : {"weapon", "passive", "timed"}) entity.AddOrUpgradeSkill(id);

    // 1 + 1 from the entity itself, 2 from the passive skill and 0.5 from the hidden passive one
    // make 4.5.
    EXPECT_FLOAT_EQ(entity.GetAdditionCount(AdditionType::AtkUp), 2.0f + 2.0f + 0.5f);
    EXPECT_FLOAT_EQ(entity.GetAdditionCount(AdditionType::CDDec), 0.0f);
    // A type outside the known values reads as 0 and must not reach past any storage.
    EXPECT_FLOAT_EQ(entity.GetAdditionCount(static_cast<AdditionType>(99)), 0.0f);
}

TEST_F(EntityTest, OnlyHiddenPassiveSkillsAreSteppedSoOnlyTheyExpire) {
    // Has the same limit of 1 s as the timed skill, so the difference at the end comes from the
    // stepping alone.
    AddSkillConfig("passive", R"("isPassiveSkill": true, "removeInTime": 1)");
    AddSkillConfig("timed", R"("isPassiveSkill": true, "isHiddenSkill": true, "removeInTime": 1)");
    TestEntity& entity = MakeEntity();
    entity.AddOrUpgradeSkill("passive");
    entity.AddOrUpgradeSkill("timed");

    entity.OnSkillUpdate(0.6f);
    Frames(1);
    EXPECT_NE(entity.GetSkillById("timed"), nullptr) << "0.6 s of 1 s";
    // Brings the total to 1.2 s, past the limit. The skill is still found until the frame ends, so
    // code running in the same frame can meet an expired skill.
    entity.OnSkillUpdate(0.6f);
    EXPECT_NE(entity.GetSkillById("timed"), nullptr) << "removal waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(entity.GetSkillById("timed"), nullptr);
    EXPECT_NE(entity.GetSkillById("passive"), nullptr);
}

TEST_F(EntityTest, SuperWeaponReplacesOnlyTheFirstSourceWeapon) {
    AddSkillConfig("a", R"("skillSynthesis": {"canSynthesis": true, "resultSkillId": "super"})");
    AddSkillConfig("b", R"("skillSynthesis": {"canSynthesis": true, "resultSkillId": "super"})");
    AddSkillConfig("c", R"("skillSynthesis": {"canSynthesis": false, "resultSkillId": "super"})");
    AddSkillConfig("super", R"("isSuper": true)");
    TestEntity& entity = MakeEntity();
    // The skill that may not be synthesised is gained first, so the search has to pass over it to
    // reach "a". "b" names the same result but stays, because one source is used up per gain.
    for (const char* id : {"c", "a", "b"}) entity.AddOrUpgradeSkill(id);
    wg::BaseSkill* a = entity.GetSkillById("a");
    // Fetched before the gain, since "a" can no longer be looked up by id afterwards.
    CountingSkill& removedA = Counting(a);

    entity.AddOrUpgradeSkill("super");

    EXPECT_EQ(entity.GetSkillById("a"), nullptr);
    EXPECT_EQ(removedA.removals, 1);
    EXPECT_NE(entity.GetSkillById("b"), nullptr);
    EXPECT_NE(entity.GetSkillById("c"), nullptr);
    // Left are "c", "b" and the new super weapon.
    EXPECT_EQ(entity.NormalSkillList().size(), 3u);
}

TEST_F(EntityTest, RemovedSkillLeavesEveryListAndItsNodeIsDestroyed) {
    AddSkillConfig("whip");
    TestEntity& entity = MakeEntity();
    wg::BaseSkill* skill = entity.AddOrUpgradeSkill("whip");
    // A handle can be asked whether its object still exists, which the raw pointer cannot once the
    // skill is gone.
    eng::Handle<wg::BaseSkill> handle(skill);
    entity.RemoveSkill(*skill);
    // No frame has run since the removal, so unlike an expired skill this one is gone at once.
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(entity.AllSkillList().empty());
    EXPECT_TRUE(entity.NormalSkillList().empty());
    EXPECT_EQ(entity.GetSkillById("whip"), nullptr);
}

// --- Buffs ---

class BuffTest : public EntityTest {
protected:
    // Makes a buff of one fixed type, so a second one added to an entity meets a running buff of
    // its kind. Init gets no skill, so no additions apply and the duration is exactly the given
    // seconds.
    std::unique_ptr<wg::Buff> Freeze(float seconds) {
        config.type = wg::BuffType::Frozen;
        config.remainTime = seconds;
        auto buff = std::make_unique<wg::Buff>();
        buff->Init(nullptr, config);
        // The subscriptions are stored in the fixture along with the counters they raise, and the
        // counters add up over the buffs of a test.
        links.push_back(buff->OnBuffStart.Subscribe([this](wg::Buff* const&, wg::Entity* const&) { ++starts; }));
        links.push_back(buff->OnBuffEnd.Subscribe([this](wg::Buff* const&, wg::Entity* const&) { ++ends; }));
        links.push_back(buff->OnBuffDestroy.Subscribe([this](wg::Buff* const&, wg::Entity* const&) { ++destroys; }));
        return buff;
    }

    wg::BuffConfig config;
    std::vector<eng::Subscription> links;
    int starts = 0;
    int ends = 0;
    int destroys = 0;
};

TEST_F(BuffTest, SecondBuffOfARunningTypeOnlyLengthensIt) {
    struct Case {
        float left;
        float second;
        float expected;
    };
    // The longer of the two times wins: 0.5 and 3 give 3, 4 and 3 give 4. They are not added,
    // which would give 3.5 and 7.
    for (const Case c : {Case{0.5f, 3.0f, 3.0f}, Case{4.0f, 3.0f, 4.0f}}) {
        // The counter outlives a case, while each case has an entity of its own.
        starts = 0;
        TestEntity& entity = MakeEntity();
        entity.AddBuff(Freeze(c.left));
        entity.AddBuff(Freeze(c.second));
        ASSERT_EQ(entity.BuffList().size(), 1u);
        EXPECT_FLOAT_EQ(entity.BuffList()[0]->remainTime(), c.expected) << c.left << " left, hit by " << c.second;
        EXPECT_EQ(starts, 1) << "the second buff never starts";
    }
}

TEST_F(BuffTest, ExpiredBuffEndsAndLeavesTheList) {
    TestEntity& entity = MakeEntity();
    entity.AddBuff(Freeze(1.0f));
    // Leaves 0.4 s, so the same step again overshoots the end; the buff must still end just once.
    entity.UpdateBuffTime(0.6f);
    EXPECT_EQ(ends, 0);
    entity.UpdateBuffTime(0.6f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(entity.BuffList().empty());
}

TEST_F(BuffTest, DestroyingAllBuffsRunsEachDestroyAction) {
    TestEntity& entity = MakeEntity();
    entity.AddBuff(Freeze(5.0f));
    // The buff has its full 5 s left. Being destroyed is reported separately from running out, so
    // the end action must stay silent.
    entity.DestroyAllBuff();
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(entity.BuffList().empty());
}

TEST_F(BuffTest, DurationGrowsWithTheHittingSkillsLastTimeAdditions) {
    AddSkillConfig("bow", R"("additionCountList": [{"lv": 1, "type": 5, "count": 1}])");
    TestEntity& entity = MakeEntity();
    entity.AddAdditionCount({0, AdditionType::LastTimeUpPercent, 0.5f});
    wg::BaseSkill* bow = entity.AddOrUpgradeSkill("bow");
    config.remainTime = 2.0f;
    wg::Buff buff;
    buff.Init(bow, config);
    // The bow adds a flat second and its owner half as much again: (2 + 1) × (1 + 0.5) = 4.5. The
    // percentage is given as a fraction and applies to the sum, not to the config's 2 s alone.
    EXPECT_FLOAT_EQ(buff.remainTime(), 4.5f);
}

TEST_F(BuffTest, ParametersAreSetReplacedAndTakenOut) {
    wg::Buff buff;
    buff.SetParam("k", 1);
    buff.SetParam("k", 2);
    // Has to stop the test on failure, because any_cast throws on an empty value or on a type
    // other than the stored int.
    ASSERT_NE(buff.GetParam("k"), nullptr);
    EXPECT_EQ(std::any_cast<int>(buff.GetAndRemoveParam("k")), 2);
    EXPECT_EQ(buff.GetParam("k"), nullptr);
    // Taking out an absent parameter yields an empty value instead of failing, so callers have to
    // check before casting.
    EXPECT_FALSE(buff.GetAndRemoveParam("k").has_value());
}

}  // namespace
}  // namespace test
