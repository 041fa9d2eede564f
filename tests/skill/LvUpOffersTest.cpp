// The level-up offer's rules on a hero of the tests' own: which skills are
// offered, how many cards are usable, and what taking a card pays.
#include "skill/LvUpOffers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "skill/SkillConfig.h"
#include "skill/SkillDataManager.h"
#include "support/CombatFixture.h"

namespace test {
namespace {

namespace Offers = wg::LvUpOffers;
using wg::LvUpInfoData;
using wg::LvUpItemType;

// Sets up the skill pool and the hero for tests that draw or take cards. Draw calls the real
// loading code, and OfferedIds reduces its result to ids.
class LvUpOffersTest : public CombatTest {
protected:
    // An unlocked skill record.
    void AddSkill(const std::string& id, std::string_view fields = "") {
        // Adding the config alone leaves a skill locked, so a test that wants a locked skill calls
        // AddSkillConfig directly.
        AddSkillConfig(id, fields);
        wg::SkillDataManager::Instance()->UnlockSkill(id);
    }
    void AddWeapons(const std::string& prefix, int count, std::string_view fields = "") {
        for (int i = 0; i < count; ++i) AddSkill(prefix + std::to_string(i), fields);
    }
    void Hold(TestEntity& hero, const std::string& prefix, int count) {
        // The ids match those of AddWeapons, so prefix "w" and count 3 give w0, w1 and w2. One
        // call per id leaves a skill not yet held at level 1.
        for (int i = 0; i < count; ++i) hero.AddOrUpgradeSkill(prefix + std::to_string(i));
    }
    // Every offered id (sorted), from a draw that takes all candidates of a small pool.
    std::set<std::string> OfferedIds(const TestEntity& hero, int heroLv) {
        // A set makes the comparison independent of draw order. Coin and heal cards carry no
        // config and are skipped, and the pool must not exceed four candidates, or some would be
        // missing by chance.
        std::set<std::string> ids;
        for (const LvUpInfoData& offer : Draw(hero, heroLv))
            if (offer.skillConfig != nullptr) ids.insert(offer.skillConfig->id);
        return ids;
    }
    std::vector<LvUpInfoData> Draw(const TestEntity& hero, int heroLv) {
        // The synthesis dictionary is loaded anew for each draw, after the test has added its
        // skills.
        return Offers::LoadUpSkillData(hero, heroLv, Offers::LoadSkillSynthesisDict(), eng::Random::Shared());
    }
};

TEST_F(LvUpOffersTest, PassiveSkillsAreOfferedFromBattleLevelFour) {
    AddSkill("w");
    AddSkill("p", R"("isPassiveSkill": true)");
    TestEntity& hero = MakeEntity();
    struct Case {
        int heroLv;
        std::set<std::string> offered;
    };
    // Levels 3 and 4 sit on either side of the threshold; the hero holds nothing, so both skills
    // would be new.
    for (const Case& c : {Case{2, {"w"}}, Case{3, {"w"}}, Case{4, {"p", "w"}}, Case{9, {"p", "w"}}})
        EXPECT_EQ(OfferedIds(hero, c.heroLv), c.offered) << "battle level " << c.heroLv;
}

TEST_F(LvUpOffersTest, SixHeldWeaponsLeaveOnlyUpgradesAndPassives) {
    AddWeapons("w", 6);
    AddSkill("seventh");
    AddSkill("p", R"("isPassiveSkill": true)");
    TestEntity& hero = MakeEntity();
    Hold(hero, "w", 6);
    hero.AddOrUpgradeSkill("w0");  // at level 2 the next card is level 3

    // Seven candidates, six upgrades and the passive, compete for at most four cards, so one draw
    // could miss a wrongly admitted "seventh". Repeating the draw makes that far less likely.
    for (int draw = 0; draw < 20; ++draw) {
        for (const LvUpInfoData& offer : Draw(hero, 5)) {
            ASSERT_NE(offer.skillConfig, nullptr);
            EXPECT_NE(offer.skillConfig->id, "seventh");
            // Only "p" is not held yet, so it alone may be marked new.
            EXPECT_EQ(offer.isNew, offer.skillConfig->id == "p");
            if (offer.skillConfig->id == "w0") {
                EXPECT_EQ(offer.lv, 3);
            }
        }
    }
}

// Each skill except "open" breaks exactly one rule; "top" is held at level 1, which is already its
// maximum.
TEST_F(LvUpOffersTest, SkipsLockedSuperHiddenAndTopLevelSkills) {
    AddSkill("open");
    AddSkillConfig("locked");
    AddSkill("super", R"("isSuper": true)");
    AddSkill("hidden", R"("isHiddenSkill": true)");
    AddSkill("top", R"("maxLv": 1)");
    TestEntity& hero = MakeEntity();
    hero.AddOrUpgradeSkill("top");

    EXPECT_EQ(OfferedIds(hero, 5), std::set<std::string>{"open"});
}

// Holding "blade", the result of the sword's synthesis, removes "sword" although it is unlocked
// and not held. "ring" stays because only the weapon is used up, and level 5 allows passives.
TEST_F(LvUpOffersTest, AWeaponWhoseSuperVersionIsHeldIsNeverOfferedAgain) {
    AddSkill("sword", R"("skillSynthesis": {"canSynthesis": true, "needSkillId": "ring", "resultSkillId": "blade"})");
    AddSkill("ring", R"("isPassiveSkill": true)");
    AddSkill("blade", R"("isSuper": true)");
    TestEntity& hero = MakeEntity();
    hero.AddOrUpgradeSkill("blade");

    EXPECT_EQ(OfferedIds(hero, 5), std::set<std::string>{"ring"});
}

TEST_F(LvUpOffersTest, ACardNamesItsHeldSynthesisPartner) {
    AddSkill("sword", R"("skillSynthesis": {"canSynthesis": true, "needSkillId": "ring", "resultSkillId": "blade"})");
    AddSkill("ring", R"("isPassiveSkill": true)");
    TestEntity& hero = MakeEntity();

    hero.AddOrUpgradeSkill("ring");
    const std::vector<LvUpInfoData> withRing = Draw(hero, 5);
    // Two candidates fit within four cards, so both the new sword and the ring's upgrade must
    // appear. The ring's own card names no partner.
    ASSERT_EQ(withRing.size(), 2u);
    for (const LvUpInfoData& offer : withRing)
        EXPECT_EQ(offer.canCombinSkillId, offer.skillConfig->id == "sword" ? "ring" : "") << offer.skillConfig->id;
}

TEST_F(LvUpOffersTest, DrawsAtMostFourDistinctOffers) {
    // Six one-level weapons: each held one is at its top and no longer a candidate.
    AddWeapons("w", 6, R"("maxLv": 1)");
    struct Case {
        int candidates;
        std::size_t cards;
    };
    for (const Case c : {Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{6, 4}}) {
        TestEntity& hero = MakeEntity();
        // Holds the weapons from index c.candidates upward: with 2 candidates, w2 to w5 are at
        // their top and w0 and w1 remain. With 6, none is held and the limit of four applies.
        for (int i = c.candidates; i < 6; ++i) hero.AddOrUpgradeSkill("w" + std::to_string(i));
        const std::vector<LvUpInfoData> offers = Draw(hero, 1);
        std::set<std::string> distinct;
        for (const LvUpInfoData& offer : offers) distinct.insert(offer.skillConfig->id);
        EXPECT_EQ(offers.size(), c.cards) << c.candidates << " candidates";
        EXPECT_EQ(distinct.size(), offers.size());
    }
}

TEST_F(LvUpOffersTest, LuckDecidesWhetherTheFourthCardIsUsable) {
    TestEntity& hero = MakeEntity();
    hero.AddAdditionCount({0, wg::AdditionType::LuckyUpPercent, 0.3f});
    struct Case {
        float roll;
        int usable;
    };
    // With luck at 0.3 the bound is inclusive: rolls of 0.29 and 0.3 make four cards usable, and
    // 0.31 leaves three.
    for (const Case c : {Case{0.29f, 4}, Case{0.3f, 4}, Case{0.31f, 3}}) {
        eng::Random::Shared().InjectValues({c.roll});
        EXPECT_EQ(Offers::RollUpInfoCount(hero, eng::Random::Shared()), c.usable) << c.roll;
    }
}

TEST_F(LvUpOffersTest, NothingLeftToOfferGivesACoinCardAndAHealCardThatPay) {
    AddSkill("top", R"("maxLv": 1)");
    TestEntity& hero = MakeEntity();
    hero.AddOrUpgradeSkill("top");
    hero.SetMaxHp(100);
    hero.SetHp(50);

    const std::vector<LvUpInfoData> offers = Draw(hero, 5);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].type, LvUpItemType::Coin);
    EXPECT_EQ(offers[1].type, LvUpItemType::Hp);

    // The balance is compared as a difference, so the coins the battle starts with don't matter.
    // The coin card pays 35, and the heal card adds 30, taking 50 to 80, below the maximum of 100.
    const int coins = battle().Coin();
    Offers::GainLvUpSkillData(offers[0], hero);
    EXPECT_EQ(battle().Coin() - coins, 35);
    Offers::GainLvUpSkillData(offers[1], hero);
    EXPECT_EQ(hero.Hp(), 80);
}

// Both cards are built by hand and taken without a new draw between them, so the limit has to hold
// when a card is taken. "a" fills the sixth slot and "b" is dropped.
TEST_F(LvUpOffersTest, TakingTwoNewWeaponsWithFiveHeldAddsOnlyTheFirst) {
    AddWeapons("w", 5);
    AddSkill("a");
    AddSkill("b");
    TestEntity& hero = MakeEntity();
    Hold(hero, "w", 5);
    const auto& table = wg::ConfigManager::Instance()->Table<wg::SkillConfig>();

    Offers::GainLvUpSkillData({LvUpItemType::Skill, 1, table.Get("a"), true, {}}, hero);
    Offers::GainLvUpSkillData({LvUpItemType::Skill, 1, table.Get("b"), true, {}}, hero);

    EXPECT_NE(hero.GetSkillById("a"), nullptr);
    EXPECT_EQ(hero.GetSkillById("b"), nullptr);
    EXPECT_EQ(hero.NormalSkillList().size(), 6u);
}

TEST_F(LvUpOffersTest, TakingAnUpgradeWithSixHeldRaisesItsLevel) {
    AddWeapons("w", 6);
    TestEntity& hero = MakeEntity();
    Hold(hero, "w", 6);

    // The card is not new, so the full set of six weapons must not block it: w3 goes from level 1
    // to 2.
    Offers::GainLvUpSkillData({LvUpItemType::Skill, 2, &SkillConfigOf("w3"), false, {}}, hero);

    EXPECT_EQ(hero.GetSkillById("w3")->Lv(), 2);
}

}  // namespace
}  // namespace test
