// The treasure chest in a shipped battle: what it holds for the hero's
// skills, and the panel that pays it, driven by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattlePanelNames.h"
#include "engine/core/Random.h"
#include "framework/IPanelOpener.h"
#include "meta/InventoryManager.h"
#include "skill/ChestRewards.h"
#include "ui/battle/BattlePanelFixture.h"
#include "ui/battle/UIChest.h"

namespace test {
namespace {

namespace Chest = wg::ChestRewards;
using wg::ChestRewardItem;

constexpr int kChestCoin = 200;  // the shipped battle config's
constexpr char kPickBtn[] = "ChestUI_Panel/Window/PickBtn";
constexpr char kSuperBtn[] = "ChestUI_Panel/Window/SuperRewardBtn";

// "skill@lv" or "coin count", one per reward.
std::vector<std::string> Shown(const std::vector<ChestRewardItem>& rewards) {
    // Turns each reward into a short text that can be compared: skill "1" at level 2 becomes "1@2"
    // and a coin reward of 200 becomes "coin 200".
    std::vector<std::string> shown;
    for (const ChestRewardItem& r : rewards)
        shown.push_back(r.isCoin ? "coin " + std::to_string(r.count) : r.skillId + "@" + std::to_string(r.lv));
    return shown;
}

// Tests reach the chest in two ways. Load draws a list directly and applies nothing to the hero,
// while OpenChest goes through the panel, whose list is paid by the pick button.
class ChestTest : public BattlePanelTest {
protected:
    void SetUp() override {
        BattlePanelTest::SetUp();
        EnterBattle();  // the hero holds weapon 1 at level 1
    }
    std::vector<ChestRewardItem> Load(int count) {
        return Chest::LoadRewardData(hero(), count, kChestCoin, eng::Random::Shared());
    }
    // The hero must already hold the skill, since GetSkillById gives null for one that is not
    // held.
    void MaxOut(const std::string& id) {
        while (!hero().GetSkillById(id)->IsMaxLv()) hero().AddOrUpgradeSkill(id);
    }
    int Dice() { return wg::InventoryManager::Instance()->GetCurrencyCount(wg::CurrencyType::RandomCoupon); }
    void OpenChest() {
        // Paused by hand because the test opens the panel itself; taking the chest resumes the
        // battle.
        battle().PauseBattle();
        wg::Panels::OpenUI(wg::kChestPanel);
        Frames(30);
        ASSERT_TRUE(panels().HasUI(wg::kChestPanel));
    }
    // Use this only while the chest is open, as the cast result is dereferenced unchecked.
    wg::UIChest& Panel() { return *dynamic_cast<wg::UIChest*>(panels().GetUI(wg::kChestPanel)); }
};

// One held skill allows one upgrade, so a count of 3 gives "1@2", "coin 200", "coin 200" and then
// the bonus: four entries. Drawing does not upgrade the hero, so each case starts from level 1
// again.
TEST_F(ChestTest, UpgradesHeldSkillsThenFillsWithChestCoinsAndEndsWithTheBonus) {
    struct Case {
        int count;
        int bonusMin;
        int bonusMax;
    };
    // The bonus is random and is therefore checked as a range, which is higher for the chest of
    // five.
    for (const Case c : {Case{1, 50, 120}, Case{3, 50, 120}, Case{5, 130, 200}}) {
        const std::vector<ChestRewardItem> rewards = Load(c.count);
        ASSERT_EQ(rewards.size(), static_cast<std::size_t>(c.count + 1)) << c.count;
        EXPECT_EQ(Shown(rewards)[0], "1@2");
        for (int i = 1; i < c.count; ++i) EXPECT_EQ(Shown(rewards)[i], "coin 200") << c.count;
        EXPECT_TRUE(rewards.back().isCoin);
        EXPECT_GE(rewards.back().count, c.bonusMin);
        EXPECT_LE(rewards.back().count, c.bonusMax);
    }
}

// With the one skill at its top and no partner held, nothing can be upgraded or merged, so the
// three places turn to coins and the bonus makes the fourth entry.
TEST_F(ChestTest, EverySkillAtItsTopWithoutAMergeGivesOnlyCoins) {
    MaxOut("1");
    const std::vector<std::string> shown = Shown(Load(3));
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
              (std::vector<std::string>{"coin 200", "coin 200", "coin 200"}));
}

// The super weapon takes the chest's single place ahead of any upgrade, and the bonus follows it
// as usual.
TEST_F(ChestTest, AOneRewardChestWithAMergeReadyHoldsTheSuperWeaponAndTheBonusOnly) {
    MaxOut("1");
    hero().AddOrUpgradeSkill("101");
    const std::vector<std::string> shown = Shown(Load(1));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "201@1");
    // A match at position 0 means that the text starts with "coin ".
    EXPECT_EQ(shown[1].rfind("coin ", 0), 0u);
}

TEST_F(ChestTest, AMergeReadyChestSwapsTheWeaponForItsSuperAndKeepsThePartner) {
    // The partner "101" is held in both; only a whip at its top can merge,
    // below it the whip is among the upgrades the chest may draw.
    hero().AddOrUpgradeSkill("101");
    // The whip below its top has to come first, as both rounds use the same hero and the levels
    // are not taken back.
    for (const bool whipAtTop : {false, true}) {
        SCOPED_TRACE(whipAtTop);
        if (whipAtTop) MaxOut("1");
        OpenChest();
        const std::vector<std::string> shown = Shown(Panel().rewardItems());
        EXPECT_EQ(shown[0] == "201@1", whipAtTop);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "201@1"), whipAtTop ? 1 : 0);
        // Worked out before the pick, which changes the levels. A whip at level 1 with "1@2" in
        // the list must end at 2; without that entry it must stay at 1.
        const bool whipOffered = std::count(shown.begin(), shown.end(), "1@" + std::to_string(HeldLv("1") + 1)) > 0;
        const int whipLv = HeldLv("1");
        const int partnerLv = HeldLv("101");

        ASSERT_TRUE(ui_.Click(kPickBtn));
        Frames(30);

        EXPECT_EQ(HeldLv("201"), whipAtTop ? 1 : 0);
        EXPECT_EQ(HeldLv("1"), whipAtTop ? 0 : whipLv + (whipOffered ? 1 : 0)) << "the super takes the whip's place";
        // Not an exact level, because the chest may also have drawn an upgrade for the partner.
        EXPECT_GE(HeldLv("101"), partnerLv) << "the partner stays";
        panels().CloseUI(wg::kSuperWeaponTipPanel);  // the whip's first top level brings the tip
        Frames(30);
    }
}

TEST_F(ChestTest, TakingTheChestPaysEveryRewardOnceAndResumes) {
    OpenChest();
    const std::vector<ChestRewardItem> rewards = Panel().rewardItems();
    // Adds up all coin rewards, the closing bonus included, so paying any of them twice or not at
    // all shows in the difference.
    int coins = 0;
    for (const ChestRewardItem& r : rewards) coins += r.isCoin ? r.count : 0;
    const int before = battle().Coin();

    ASSERT_TRUE(ui_.Click(kPickBtn));
    EXPECT_FALSE(ui_.Click(kPickBtn)) << "a closing panel takes no taps";
    Frames(30);

    EXPECT_EQ(battle().Coin() - before, coins) << "the hero has no coin bonus";
    EXPECT_EQ(HeldLv("1"), 2);
    EXPECT_TRUE(battle().IsInPlay());
}

// Four dice are one short of the price: the message opens, the chest stays plain and the dice stay
// at 4. Five dice buy the super chest at once and leave 0.
TEST_F(ChestTest, TheSuperChestSpendsFiveDiceOrOffersAnAd) {
    struct Case {
        int dice;
        bool super;
        bool message;
    };
    for (const Case c : {Case{4, false, true}, Case{5, true, false}}) {
        auto& inventory = *wg::InventoryManager::Instance();
        // Empties the account's dice first, so the count afterwards is exactly the case's.
        inventory.DecCurrencyCount(wg::CurrencyType::RandomCoupon, Dice());
        inventory.AddCurrencyCount(wg::CurrencyType::RandomCoupon, c.dice);
        OpenChest();
        if (Panel().isSuperReward()) continue;  // drawn super already: nothing to buy

        ASSERT_TRUE(ui_.Click(kSuperBtn));
        Frames(30);

        EXPECT_EQ(Panel().isSuperReward(), c.super) << c.dice;
        EXPECT_EQ(Dice(), c.super ? 0 : c.dice);
        EXPECT_EQ(panels().HasUI(wg::kMessagePanel), c.message);
        if (c.super) {
            // Five rewards and the closing bonus.
            EXPECT_EQ(Panel().rewardItems().size(), 6u);
            EXPECT_TRUE(ui_.IsVisible("ChestUI_Panel/Window/SuperTipText"));
            EXPECT_FALSE(ui_.IsVisible(kSuperBtn));
        }
        if (c.message) {
            // The message lies over the chest and has to go before the pick button can be tapped.
            ASSERT_TRUE(ui_.Click("Message_Panel/Window/LeftBtn"));
            Frames(30);
        }
        ASSERT_TRUE(ui_.Click(kPickBtn));
        Frames(30);
    }
}

}  // namespace
}  // namespace test
