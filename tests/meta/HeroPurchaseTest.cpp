/*
 * Checks the player's purchase actions in HeroPurchase: unlocking by currency or share, waking up,
 * appraising an empty slot, rerolling a filled one, and the two free gains. These actions join the
 * hero manager with the inventory, so the tests look at both sides: a successful action changes
 * the hero and takes the price, a refused one leaves both alone. Balances and hero states are
 * written as saves before Start(); opened panels, log lines and the ad channel show the remaining
 * effects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "meta/CommonDataManager.h"
#include "meta/HeroManager.h"
#include "meta/HeroPurchase.h"
#include "meta/InventoryManager.h"
#include "meta/MetaGameTest.h"
#include "platform/WatchAdChannel.h"

namespace {

using ::test::PrintTo;
using wg::CurrencyType;
using wg::HeroManager;
using wg::HeroState;
namespace HeroPurchase = wg::HeroPurchase;

// Hero "2" is bought for 30 fragments, hero "3" waits for a share; the wake-up
// pool holds a1, a2, a3 and the super s1.
class HeroPurchaseTest : public test::MetaGameTest {
protected:
    // Hero "3" starts found here, so share unlocking needs no find step first. The attributes
    // carry no addition lists because a roll needs only their ids and the super flag.
    HeroPurchaseTest() {
        AddConfig("HeroConfig", R"({"id":"1","initHeroState":2})");
        AddConfig("HeroConfig", R"({"id":"2","initHeroState":1,"unlockType":1,"currencyCount":{"type":2,"count":30}})");
        AddConfig("HeroConfig", R"({"id":"3","initHeroState":1,"unlockType":2,"shareNeedTime":3600})");
        for (const char* id : {"a1", "a2", "a3"})
            AddConfig("AttributeAdditionCountConfig", std::string(R"({"id":")") + id + R"("})");
        AddConfig("AttributeAdditionCountConfig", R"({"id":"s1","isSuper":true})");
        AddConfig("HeroRandomWakeUpAttributeCommonConfig", test::kWakeUpCommonConfig);
    }
    // Currency type 1 is coins and type 2 fragments, the type in which hero "2" is priced.
    void SaveBalances(int coins, int fragments) {
        WriteSave("InventoryData", R"({"firstInit":true,"dataList":[{"type":1,"count":)" + std::to_string(coins) +
                                       R"(},{"type":2,"count":)" + std::to_string(fragments) + "}]}");
    }
    // Writes a save with this one hero record; the other heroes get their initial state from
    // config at Start(). `attributes` must be a complete JSON array.
    void SaveHero(const std::string& id, HeroState state, const std::string& attributes = "[]",
                  int probabilityUpCount = 0) {
        WriteSave("HeroData", R"({"dataList":[{"id":")" + id + R"(","state":)" +
                                  std::to_string(static_cast<int>(state)) + R"(,"wakeUpAttributeList":)" + attributes +
                                  R"(}],"probabilityUpCount":)" + std::to_string(probabilityUpCount) + "}");
    }
    HeroManager& heroes() { return *HeroManager::Instance(); }
    int Balance(CurrencyType type) { return wg::InventoryManager::Instance()->GetCurrencyCount(type); }
};

TEST_F(HeroPurchaseTest, CurrencyUnlockTakesThePriceOnlyWhenItCanBePaid) {
    // One fragment short of the price of 30.
    SaveBalances(0, 29);
    Start();
    EXPECT_FALSE(HeroPurchase::UnlockByCurrency("2"));
    EXPECT_EQ(heroes().GetHeroData("2").state, HeroState::NeedUnlock);
    EXPECT_EQ(Balance(CurrencyType::Fragment), 29);
    EXPECT_EQ(panels_.MessageTexts(), (std::vector<std::string>{"碎片不足"}));
    // Brings the balance to exactly 30, which must be enough and leave 0.
    wg::InventoryManager::Instance()->AddCurrencyCount(CurrencyType::Fragment, 1);
    EXPECT_TRUE(HeroPurchase::UnlockByCurrency("2"));
    EXPECT_EQ(heroes().GetHeroData("2").state, HeroState::Unlock);
    EXPECT_EQ(Balance(CurrencyType::Fragment), 0);
}

// A button shown for a state the hero has left (a stale screen) must not charge.
struct WrongStateCase {
    const char* name;
    std::string heroId;
    HeroState state;
    std::string attributes;
    // A callable, so that actions with different arguments, such as a slot index, fit in one
    // table. It runs after Start(), when the managers are loaded.
    std::function<bool()> action;
};

class WrongStatePurchaseTest : public HeroPurchaseTest, public testing::WithParamInterface<WrongStateCase> {};

TEST_P(WrongStatePurchaseTest, ActionThatCannotApplyTakesNoPrice) {
    const auto& c = GetParam();
    // Enough for any price in these cases, the highest being 500 coins and 30 fragments, so a
    // refusal can only come from the hero's state or the slot.
    SaveBalances(1000, 100);
    SaveHero(c.heroId, c.state, c.attributes);
    Start();
    // A copy, not a reference; otherwise the later comparison would set the list against itself.
    const auto attributesBefore = heroes().GetHeroData(c.heroId).wakeUpAttributeList;
    EXPECT_FALSE(c.action());
    EXPECT_EQ(heroes().GetHeroData(c.heroId).state, c.state);
    EXPECT_EQ(heroes().GetHeroData(c.heroId).wakeUpAttributeList, attributesBefore);
    EXPECT_EQ(Balance(CurrencyType::Coin), 1000);
    EXPECT_EQ(Balance(CurrencyType::Fragment), 100);
    // A refused roll must not bring the probability-up offer closer.
    EXPECT_EQ(heroes().storeData().randomCount, 0);
}

// Appraise needs an empty slot and a reroll a filled one: with a1 held, slot 0 is filled and slot
// 1 empty. Slots run from 0 to 5, so 6 is refused even with no attribute held.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongStatePurchaseTest,
    testing::Values(
        WrongStateCase{"UnlockAnUnlockedHero", "2", HeroState::Unlock, "[]",
                       [] { return HeroPurchase::UnlockByCurrency("2"); }},
        WrongStateCase{"CurrencyUnlockOfAShareHero", "3", HeroState::NeedUnlock, "[]",
                       [] { return HeroPurchase::UnlockByCurrency("3"); }},
        WrongStateCase{"WakeUpAFoundHero", "2", HeroState::NeedUnlock, "[]", [] { return HeroPurchase::WakeUp("2"); }},
        WrongStateCase{"WakeUpAWokenUpHero", "2", HeroState::WakeUp, "[]", [] { return HeroPurchase::WakeUp("2"); }},
        WrongStateCase{"AppraiseBeforeWakeUp", "2", HeroState::Unlock, "[]",
                       [] { return HeroPurchase::Appraise("2", 0); }},
        WrongStateCase{"AppraiseAFilledSlot", "2", HeroState::WakeUp, R"(["a1"])",
                       [] { return HeroPurchase::Appraise("2", 0); }},
        WrongStateCase{"RerollAnEmptySlot", "2", HeroState::WakeUp, R"(["a1"])",
                       [] { return HeroPurchase::ResetByCoin("2", 1); }},
        WrongStateCase{"RerollWithNothingLeftToDraw", "2", HeroState::WakeUp, R"(["a1","a2","a3","s1"])",
                       [] { return HeroPurchase::ResetByFragment("2", 0); }},
        WrongStateCase{"SlotOutOfRange", "2", HeroState::WakeUp, "[]", [] { return HeroPurchase::Appraise("2", 6); }}),
    test::kCaseName);

TEST_F(HeroPurchaseTest, ShareUnlockAppliesOnlyToAFoundShareHero) {
    Start();
    // Hero "2" is found as well, but its unlock type is currency, so sharing must not open it for
    // free.
    EXPECT_FALSE(HeroPurchase::UnlockByShare("2"));
    // Unlocks at once; the clock has not moved, so the 3600 second wait plays no part.
    EXPECT_TRUE(HeroPurchase::UnlockByShare("3"));
    EXPECT_EQ(heroes().GetHeroData("3").state, HeroState::Unlock);
    EXPECT_TRUE(heroes().NeedUnlockAndShareHeroData().empty());
}

// `freeClaims` is how often the free fragments were already taken, and `panels` the panels opened
// by the action, in order; an empty list means none.
struct WakeUpCase {
    const char* name;
    int fragments;
    int freeClaims;
    HeroState expected;
    std::vector<std::string> panels;
};

class WakeUpActionTest : public HeroPurchaseTest, public testing::WithParamInterface<WakeUpCase> {};

TEST_P(WakeUpActionTest, ShortOfFragmentsOffersFreeFragmentsTwice) {
    const auto& c = GetParam();
    SaveBalances(0, c.fragments);
    SaveHero("1", HeroState::Unlock);
    // The claim count lives in the common data, not in the hero save, so it is shared by all
    // heroes.
    WriteSave("CommonData", R"({"wakeUpFragmentTipCount":)" + std::to_string(c.freeClaims) + "}");
    Start();
    HeroPurchase::WakeUp("1");
    EXPECT_EQ(heroes().GetHeroData("1").state, c.expected);
    EXPECT_EQ(panels_.Paths(), c.panels);
    // Waking up costs 25, so 25 fragments end at 0, while 24 stay at 24 whichever panel opens.
    EXPECT_EQ(Balance(CurrencyType::Fragment), c.expected == HeroState::WakeUp ? c.fragments - 25 : c.fragments);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WakeUpActionTest,
    testing::Values(WakeUpCase{"EnoughFragments", 25, 2, HeroState::WakeUp, {}},
                    WakeUpCase{"ShortNoFreeClaimYet", 24, 0, HeroState::Unlock, {"WakeUP_Panel"}},
                    WakeUpCase{"ShortOneFreeClaim", 24, 1, HeroState::Unlock, {"WakeUP_Panel"}},
                    WakeUpCase{"ShortBothFreeClaimsUsed", 24, 2, HeroState::Unlock, {"MessageBox_Panel"}}),
    test::kCaseName);

TEST_F(HeroPurchaseTest, FreeFragmentsAreCountedAndPaidWithTheGainMessage) {
    SaveBalances(0, 0);
    Start();
    HeroPurchase::GainWakeUpFreeFragments();
    // Equal to the wake-up price, so a single claim pays for one wake-up even from an empty
    // balance.
    EXPECT_EQ(Balance(CurrencyType::Fragment), 25);
    EXPECT_EQ(wg::CommonDataManager::Instance()->GetCommonData().wakeUpFragmentTipCount, 1);
    EXPECT_EQ(panels_.Paths(), (std::vector<std::string>{"MessageBox_Panel"}));
}

struct RerollRatioCase {
    const char* name;
    std::function<bool()> action;
    CurrencyType currency;
    int price;
    const char* firstRatio;   // while one probability-up roll remains
    const char* secondRatio;  // after it was used
};

class RerollRatioTest : public HeroPurchaseTest, public testing::WithParamInterface<RerollRatioCase> {};

// The save grants one probability-up roll. The first reroll uses it up and the second falls back
// to the normal ratio. Both rerolls go to slot 0, which stays filled, and with one attribute held
// there are always three others to draw.
TEST_P(RerollRatioTest, ProbabilityUpRollUsesTheRaisedRatioOnce) {
    const auto& c = GetParam();
    SaveBalances(10000, 1000);
    SaveHero("1", HeroState::WakeUp, R"(["a1"])", 1);
    Start();
    eng::LogCapture log;
    ASSERT_TRUE(c.action());
    EXPECT_EQ(heroes().GetProbabilityUpCount(), 0);
    ASSERT_TRUE(c.action());
    // The ratio is visible only in the log, so this test depends on the wording of that line.
    EXPECT_EQ(log.Count(std::string("随机属性 HeroId 1, weightRatio ") + c.firstRatio), 1);
    EXPECT_EQ(log.Count(std::string("随机属性 HeroId 1, weightRatio ") + c.secondRatio), 1);
    // The raised ratio does not change the price: two coin rerolls leave 10000 - 2 x 500 = 9000,
    // two fragment rerolls 1000 - 2 x 3 = 994.
    EXPECT_EQ(Balance(c.currency), (c.currency == CurrencyType::Coin ? 10000 : 1000) - 2 * c.price);
    EXPECT_EQ(heroes().storeData().randomCount, 2);
}

// Fragment rerolls have the higher ratio in both situations: 4 against 3 while raised, 2 against 1
// otherwise.
INSTANTIATE_TEST_SUITE_P(Cases, RerollRatioTest,
                         testing::Values(RerollRatioCase{"Coin", [] { return HeroPurchase::ResetByCoin("1", 0); },
                                                         CurrencyType::Coin, 500, "3", "1"},
                                         RerollRatioCase{"Fragment",
                                                         [] { return HeroPurchase::ResetByFragment("1", 0); },
                                                         CurrencyType::Fragment, 3, "4", "2"}),
                         test::kCaseName);

TEST_F(HeroPurchaseTest, AppraiseFillsTheFirstEmptySlotForTenFragments) {
    SaveBalances(0, 10);
    SaveHero("1", HeroState::WakeUp, R"(["a1","a2"])");
    Start();
    // The lowest value draws the first candidate in the pool, a3, since a1 and a2 are held.
    eng::Random::Shared().InjectValues({0.0f});
    // Slot 4 is requested, but the attribute lands at index 2, because the list is filled without
    // gaps.
    EXPECT_TRUE(HeroPurchase::Appraise("1", 4));
    EXPECT_EQ(heroes().GetHeroData("1").wakeUpAttributeList, (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(Balance(CurrencyType::Fragment), 0);
}

TEST_F(HeroPurchaseTest, ProbabilityUpAdGrantsRollsAndHidesTheOffer) {
    // Starts with the offer already showing and a roll count of 7, so that the reset to 0 and the
    // hiding can both be seen.
    WriteSave("HeroData", R"({"randomCount":7,"useFirstProbabilityUp":true,"showProbabilityUpBtn":true})");
    Start();
    std::vector<std::string> watched;
    eng::Subscription listening =
        wg::WatchAdChannel::OnWatchAd().Subscribe([&](const std::string& desc) { watched.push_back(desc); });
    HeroPurchase::GainProbabilityUp();
    listening.End();
    EXPECT_EQ(heroes().GetProbabilityUpCount(), 3);
    EXPECT_EQ(heroes().storeData().randomCount, 0);
    EXPECT_FALSE(heroes().NeedShowProbabilityUpBtn());
    // The gain also reports the watched ad, once, under this description; listeners on the channel
    // receive that text.
    EXPECT_EQ(watched, (std::vector<std::string>{"觉醒概率提升"}));
}

}  // namespace
