// Super weapons in a shipped battle: which ones the super revive may lend,
// what a merge takes away, and when a death offers the super revive at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleWorldFixture.h"
#include "battle/BattleData.h"
#include "battle/BattlePanelNames.h"
#include "config/ConfigManager.h"
#include "framework/JsonSaveUtils.h"
#include "meta/CommonDataManager.h"
#include "skill/SkillConfig.h"
#include "skill/SuperWeaponOffers.h"
#include "support/CaseName.h"
#include "support/RecordingPanelOpener.h"

namespace {

using test::BattleWorldTest;

// The shipped hero "1" starts with the whip "1", which merges with "101" into "201".
constexpr char kWhip[] = "1";
constexpr char kWhipSuper[] = "201";

// Keeps registry order, and the tests compare whole vectors, so ReliefCandidates must list its
// results in that order as well.
std::vector<std::string> AllSupersOfMergeableWeapons() {
    std::vector<std::string> ids;
    for (const auto& config : wg::ConfigManager::Instance()->Table<wg::SkillConfig>().GetAll())
        if (config->skillSynthesis.canSynthesis) ids.push_back(config->skillSynthesis.resultSkillId);
    return ids;
}

// Pickable weapons that merge with nothing, in registry order.
std::vector<std::string> UnmergeableWeapons() {
    std::vector<std::string> ids;
    // One flag is enough to leave a skill out: passive, hidden, super or able to merge.
    for (const auto& config : wg::ConfigManager::Instance()->Table<wg::SkillConfig>().GetAll()) {
        if (config->isPassiveSkill || config->isHiddenSkill || config->isSuper || config->skillSynthesis.canSynthesis)
            continue;
        ids.push_back(config->id);
    }
    return ids;
}

class SuperWeaponsTest : public BattleWorldTest {
protected:
    void SetUp() override {
        BattleWorldTest::SetUp();
        EnterBattle();
        // Several tests remove or dereference the whip at once, so a hero without it stops the
        // test here.
        ASSERT_NE(hero().GetSkillById(kWhip), nullptr);
    }
    void Hold(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) hero().AddOrUpgradeSkill(id);
    }
    // Fills the weapon slots to six with weapons that merge with nothing, then supers.
    void FillSlotsWithoutMerges() {
        // The plain weapons come first; "202" and "203" are spare entries in case those do not
        // reach six. Their own weapons must not be held, or they would replace one instead of
        // taking a new slot.
        std::vector<std::string> fill = UnmergeableWeapons();
        fill.push_back("202");
        fill.push_back("203");
        for (const std::string& id : fill) {
            if (hero().NormalSkillList().size() >= 6) break;
            hero().AddOrUpgradeSkill(id);
        }
        // Fails if the list ran out early. A fatal failure inside a helper returns from the
        // helper, not from the calling test.
        ASSERT_EQ(hero().NormalSkillList().size(), 6u);
    }
    // Worked out anew from the hero's current weapons on each call, so tests call it again after
    // changing what is held.
    std::vector<std::string> Candidates() { return wg::SuperWeaponOffers::ReliefCandidates(hero()); }
};

TEST_F(SuperWeaponsTest, WithRoomForAWeaponEverySuperNotYetHeldCanBeLent) {
    EXPECT_EQ(Candidates(), AllSupersOfMergeableWeapons());

    // The whip is held, so its super takes its slot and leaves room for more. The expected list
    // therefore loses just "201".
    hero().AddOrUpgradeSkill(kWhipSuper);
    std::vector<std::string> rest = AllSupersOfMergeableWeapons();
    std::erase(rest, kWhipSuper);
    EXPECT_EQ(Candidates(), rest) << "a held super is not lent again";
}

TEST_F(SuperWeaponsTest, WithEverySlotTakenOnlyTheSupersOfHeldWeaponsCanBeLent) {
    // The whip goes first: left in a slot, it would keep "201" among the candidates and the list
    // would not be empty.
    hero().RemoveSkill(*hero().GetSkillById(kWhip));
    FillSlotsWithoutMerges();
    EXPECT_TRUE(Candidates().empty()) << "six weapons none of which merges";

    // Frees one slot so the whip makes six again. Its super can then be lent although no slot is
    // open, because the merge reuses the whip's own.
    hero().RemoveSkill(*hero().NormalSkillList().front().Get());
    hero().AddOrUpgradeSkill(kWhip);
    EXPECT_EQ(Candidates(), std::vector<std::string>{kWhipSuper});
}

TEST_F(SuperWeaponsTest, TheReviveDrawsAtMostNineDistinctRowsEachPaidByAVideo) {
    // The draw is random, so the checks cover the number of rows, their distinctness and the video
    // flag, not which supers come up.
    const std::vector<wg::SuperWeaponItemConfig> rows =
        wg::SuperWeaponOffers::DrawReliefRows(hero(), eng::Random::Shared());
    // With fewer candidates than the cap, each of them gets a row; with more, the cap decides.
    const std::size_t expected = std::min<std::size_t>(Candidates().size(), wg::SuperWeaponOffers::kMaxReliefRows);
    ASSERT_EQ(rows.size(), expected);
    std::set<std::string> distinct;
    for (const wg::SuperWeaponItemConfig& row : rows) {
        distinct.insert(row.skillId);
        EXPECT_TRUE(row.needWatchAd) << row.skillId;
    }
    // The set drops repeated ids, so equal sizes mean that no super was drawn twice.
    EXPECT_EQ(distinct.size(), rows.size());
}

TEST_F(SuperWeaponsTest, ASuperTakesThePlaceOfItsWeaponOnlyWhenTheWeaponIsHeld) {
    struct Case {
        const char* super;
        bool weaponHeld;
    };
    // "202" is the nail gun's, which hero "1" does not hold.
    for (const Case c : {Case{kWhipSuper, true}, Case{"202", false}}) {
        // Counted again for each case, since the first one changes the hero. For "201" the whip
        // leaves and the super enters, so the count stays; for "202" nothing leaves, so it grows
        // by one.
        const std::size_t weapons = hero().NormalSkillList().size();
        hero().AddOrUpgradeSkill(c.super);
        EXPECT_NE(hero().GetSkillById(c.super), nullptr) << c.super;
        EXPECT_EQ(hero().NormalSkillList().size(), c.weaponHeld ? weapons : weapons + 1) << c.super;
    }
    EXPECT_EQ(hero().GetSkillById(kWhip), nullptr);
}

TEST_F(SuperWeaponsTest, ASuperWhoseWeaponIsNotHeldMakesASeventhWeapon) {
    hero().RemoveSkill(*hero().GetSkillById(kWhip));
    FillSlotsWithoutMerges();
    // AddOrUpgradeSkill does not hold the hero to six weapons: with no whip to replace, the super
    // is simply added, 6 + 1 = 7.
    hero().AddOrUpgradeSkill(kWhipSuper);
    EXPECT_EQ(hero().NormalSkillList().size(), 7u);
}

// ---- Which panel a death opens ---------------------------------------------

struct DeathCase {
    const char* name;
    int battleTime;            // the run resumes at this second
    bool accountUsedItBefore;  // useSuperRelifeCount 1
    bool usedInThisRun;        // HasUseSuperRelife
    std::string_view panel;
};

// Builds on the plain battle fixture because each case resumes its own stored run instead of
// entering a new battle.
class DeathPanelTest : public BattleWorldTest, public testing::WithParamInterface<DeathCase> {};

TEST_P(DeathPanelTest, ADeathOffersTheSuperReviveOnlyOncePerAccountAndBeforeFifteenMinutes) {
    const DeathCase& c = GetParam();
    // Marks the account rather than the run, and has to be recorded before the death that consults
    // it.
    if (c.accountUsedItBefore) wg::CommonDataManager::Instance()->RecordSuperRelifeCount();
    wg::BattleData stored;
    stored.heroId = "1";
    stored.levelId = "1";
    stored.battleStatus = wg::BattleStatus::InPlay;
    stored.battleTime = c.battleTime;
    stored.hasUseSuperRelive = c.usedInThisRun;
    stored.heroHp = 50;
    stored.skillList = {{kWhip, 1}};
    // Saved under the key the game itself uses, then loaded, so the case's time and flag reach the
    // battle by the normal resume path.
    wg::JsonSaveUtils::SaveJson(wg::BattleDataStoreKey, stored);
    battle().LoadResumeBattleData();
    test::RecordingPanelOpener panels;
    ResumeBattle();
    ASSERT_EQ(battle().BattleTime(), c.battleTime);

    // Taking off the whole max hp empties the hero whatever hp it resumed with. OnDead is then
    // called directly, as this route bypasses OnDamage.
    hero().DecHp(hero().MaxHp());
    hero().OnDead();
    // The panel opens once the death check delay has run; the extra 0.1 makes sure it is passed.
    PlaySeconds(wg::Player::DeathCheckDelay + 0.1f);

    EXPECT_EQ(panels.Paths(), std::vector<std::string>{std::string(c.panel)});
}

// 900 still gets the offer and 901 does not, which fixes the limit as inclusive. The last two rows
// stay at 30 seconds, so the flag alone turns the offer down.
INSTANTIATE_TEST_SUITE_P(Cases, DeathPanelTest,
                         testing::Values(DeathCase{"FreshAccount", 30, false, false, wg::kSuperReliefPanel},
                                         DeathCase{"AtNineHundredSeconds", 900, false, false, wg::kSuperReliefPanel},
                                         DeathCase{"AtNineHundredAndOneSeconds", 901, false, false, wg::kGameOverPanel},
                                         DeathCase{"AccountUsedItBefore", 30, true, false, wg::kGameOverPanel},
                                         DeathCase{"UsedInThisRun", 30, false, true, wg::kGameOverPanel}),
                         test::kCaseName);

TEST_F(SuperWeaponsTest, AHeroFullOfSuperWeaponsGoesStraightToGameOver) {
    hero().RemoveSkill(*hero().GetSkillById(kWhip));
    std::vector<std::string> supers = AllSupersOfMergeableWeapons();
    // Also guards the resize below, which would pad a shorter list with empty ids.
    ASSERT_GE(supers.size(), 6u) << "the shipped content has six super weapons";
    supers.resize(6);
    // Six supers fill the slots and no weapon is left to merge, so there is nothing to lend. The
    // battle has only just begun, so time is not what rules the offer out.
    Hold(supers);
    test::RecordingPanelOpener panels;

    hero().DecHp(hero().MaxHp());
    hero().OnDead();
    PlaySeconds(wg::Player::DeathCheckDelay + 0.1f);

    EXPECT_EQ(panels.Paths(), std::vector<std::string>{std::string(wg::kGameOverPanel)});
}

}  // namespace
