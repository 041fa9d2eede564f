// A run sent to the background and resumed gives the hero back as it was:
// its skills at their levels with every level's additions, the max hp its
// skills raised, and the pickup box and speed its additions give.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BattleWorldFixture.h"
#include "battle/PlayerData.h"
#include "skill/BaseSkill.h"

namespace {

using wg::AdditionType;

// Types are numbered from 1 and stored at index type - 1, so 20 types fill slots 0 to 19. Loops
// over types here must keep that shift.
constexpr int kAdditionTypes = 20;

// A passive that raises max hp, the pickup box and the speed at several levels.
constexpr const char* kToughness =
    R"({"id": "toughness", "isPassiveSkill": true, "maxLv": 5, "additionCountList": [)"
    R"({"lv": 1, "type": 16, "count": 0.1}, {"lv": 2, "type": 16, "count": 0.1}, {"lv": 2, "type": 17, "count": 0.5},)"
    R"({"lv": 3, "type": 16, "count": 0.1}, {"lv": 3, "type": 18, "count": 0.2}]})";

// Takes a hero or a skill alike: whatever has GetAdditionCount. Types with no addition are
// recorded too, so one that appears after a resume is noticed.
std::array<float, kAdditionTypes> AdditionsOf(const auto& holder) {
    std::array<float, kAdditionTypes> values{};
    for (int type = 1; type <= kAdditionTypes; ++type)
        values[type - 1] = holder.GetAdditionCount(static_cast<AdditionType>(type));
    return values;
}

struct HeldSkill {
    std::string id;
    int lv = 0;
    std::array<float, kAdditionTypes> additions{};
};

// Holds plain copies and no handles, because the snapshot has to survive the restart that replaces
// the hero it was taken from.
struct HeroNumbers {
    int heroLv = 0;
    int maxHp = 0;
    int hp = 0;
    float pickDistance = 0.0f;
    float moveSpeed = 0.0f;
    std::array<float, kAdditionTypes> additions{};
    std::vector<HeldSkill> skills;
};

class ResumedHeroTest : public test::BattleWorldTest {
protected:
    HeroNumbers Numbers() {
        // Filled by position, so the order here must match the field order of HeroNumbers. The
        // skills start empty and are added below.
        HeroNumbers numbers{battle().PlayerData().lv, hero().MaxHp(),      hero().Hp(), hero().pickDistance(),
                            hero().moveSpeed(),       AdditionsOf(hero()), {}};
        for (const eng::Handle<wg::BaseSkill>& handle : hero().AllSkillList()) {
            // A handle may no longer lead to a skill; such entries are left out of the snapshot.
            if (const wg::BaseSkill* skill = handle.Get())
                numbers.skills.push_back({skill->ID(), skill->Lv(), AdditionsOf(*skill)});
        }
        return numbers;
    }
    // For a skill not yet held the first call gains it at level 1, so three calls reach level 3;
    // for the starting whip four calls reach level 5.
    void Upgrade(const std::string& id, int times) {
        for (int i = 0; i < times; ++i) hero().AddOrUpgradeSkill(id);
    }
};

TEST_F(ResumedHeroTest, AResumedHeroHasTheSkillsMaxHpPickupBoxAndSpeedItWasSavedWith) {
    EnterBattle("1", "1");
    // Must come before the upgrades below, which look the skill up by its id.
    DispatchConfig("SkillConfig", kToughness);
    // Past battle level 10, where the hero's own record adds damage.
    for (int lv = battle().PlayerData().lv; lv < 12; ++lv) battle().AddExp(battle().PlayerData().GetUpgradeNeedExp());
    ASSERT_EQ(battle().PlayerData().lv, 12);
    Upgrade("1", 4);  // the starting whip to level 5
    Upgrade("2", 3);
    Upgrade("101", 3);
    // Three levels add up type 16 to 0.3 and bring in 17 and 18 once, so max hp, pickup box and
    // speed all differ from the plain hero.
    Upgrade("toughness", 3);
    wg::HitResult hit;
    // Leaves hp below max, so a resume that simply refilled the hero would fail the hp check.
    hit.damage = 40;
    hero().OnDamage(hit);
    const HeroNumbers saved = Numbers();
    ASSERT_GT(saved.maxHp, hero().heroConfig()->hp) << "the passive raised max hp";
    // The pause notification is what stores the run, so the snapshot above has to be complete and
    // nothing may change the hero in between.
    runtime().NotifyApplicationPause(true);

    RestartWithShippedConfig();
    // The restart goes back to the shipped config, so the test skill is dispatched again before
    // ResumeBattle rebuilds the hero from its stored skills.
    DispatchConfig("SkillConfig", kToughness);
    ASSERT_TRUE(battle().CanResumeBattle());
    ResumeBattle();
    const HeroNumbers resumed = Numbers();

    EXPECT_EQ(resumed.heroLv, saved.heroLv);
    EXPECT_EQ(resumed.maxHp, saved.maxHp);
    EXPECT_EQ(resumed.hp, saved.hp);
    EXPECT_FLOAT_EQ(resumed.pickDistance, saved.pickDistance);
    EXPECT_FLOAT_EQ(resumed.moveSpeed, saved.moveSpeed);
    // Compared with a small tolerance, since float sums built up in another order can differ in
    // the last digits.
    for (int type = 1; type <= kAdditionTypes; ++type)
        EXPECT_NEAR(resumed.additions[type - 1], saved.additions[type - 1], 1e-5f) << "hero addition type " << type;
    // Fatal on a mismatch, because the loop indexes both lists by the saved size. Skills must also
    // come back in the same order.
    ASSERT_EQ(resumed.skills.size(), saved.skills.size());
    for (std::size_t i = 0; i < saved.skills.size(); ++i) {
        const HeldSkill& was = saved.skills[i];
        const HeldSkill& is = resumed.skills[i];
        EXPECT_EQ(is.id, was.id);
        EXPECT_EQ(is.lv, was.lv) << "skill " << was.id;
        for (int type = 1; type <= kAdditionTypes; ++type)
            EXPECT_NEAR(is.additions[type - 1], was.additions[type - 1], 1e-5f)
                << "skill " << was.id << " addition type " << type;
    }
}

}  // namespace
