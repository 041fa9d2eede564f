/*
 * Carries out the hero screens' purchases by checking the hero's state in HeroManager, taking the
 * price through InventoryManager, and then applying the change. The two currency unlock and share
 * unlock paths share one eligibility check. Appraise and both resets go through Roll and differ
 * only in price, roll kind and whether the slot must be filled. The ad rewards at the end change
 * counters and balances without a price.
 */
#include "meta/HeroPurchase.h"

#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "framework/IPanelOpener.h"
#include "meta/CommonDataManager.h"
#include "meta/Constant.h"
#include "meta/HeroConfig.h"
#include "meta/HeroManager.h"
#include "meta/HeroRandomWakeUpAttributeCommonConfig.h"
#include "meta/InventoryManager.h"
#include "platform/WatchAdChannel.h"

namespace wg::HeroPurchase {
namespace {

enum class RollKind { Coin, Fragment };

const HeroConfig* FoundHeroOfUnlockType(std::string_view heroId, HeroUnlockType unlockType) {
    const HeroConfig* config = ConfigManager::Instance()->Table<HeroConfig>().Get(heroId);
    if (config == nullptr) {
        eng::Log::Error("英雄配置不存在 {}", heroId);
        return nullptr;
    }
    // The unlock type is compared first, so GetHeroData, which creates missing records, is asked
    // only about heroes of the wanted type.
    const bool offered =
        config->unlockType == unlockType && HeroManager::Instance()->GetHeroData(heroId).state == HeroState::NeedUnlock;
    return offered ? config : nullptr;
}

// The weight ratio of the next roll of this kind; raised while probability-up rolls remain.
float RollRatio(const HeroRandomWakeUpAttributeCommonConfig& common, RollKind kind) {
    const bool raised = HeroManager::Instance()->GetProbabilityUpCount() > 0;
    if (kind == RollKind::Coin) return raised ? common.probabilityUpCoinWeightRatio : common.coinWeightRatio;
    return raised ? common.probabilityUpFragmentWeightRatio : common.fragmentWeightRatio;
}

// Price, counters, then the roll. A slot that is not in the wanted shape, or a roll
// with nothing left to draw, takes no price.
bool Roll(std::string_view heroId, int slot, bool wantFilledSlot, const CurrencyCount& price, RollKind kind) {
    HeroManager& heroes = *HeroManager::Instance();
    const auto* common = ConfigManager::Instance()->Single<HeroRandomWakeUpAttributeCommonConfig>();
    if (common == nullptr || slot < 0 || slot >= Constant::HeroMaxWakeAttribute) return false;
    const HeroData& hero = heroes.GetHeroData(heroId);
    // Slots fill from the front: with two attributes held, slots 0 and 1 are filled and later ones
    // are empty.
    const bool filled = static_cast<std::size_t>(slot) < hero.wakeUpAttributeList.size();
    if (hero.state != HeroState::WakeUp || filled != wantFilledSlot) return false;
    // Taken before the counter drops, so the last raised roll still uses the raised ratio: a count
    // of 1 becomes 0 below, but `ratio` is already fixed.
    const float ratio = RollRatio(*common, kind);
    if (!heroes.CanRandomWakeUpAttribute(heroId, ratio)) return false;
    // Spending is the last step that can refuse, so the counters move only for a paid roll. Both
    // roll kinds advance them.
    if (!InventoryManager::Instance()->SpendCurrencyCount(price)) return false;
    if (heroes.GetProbabilityUpCount() > 0) heroes.DecProbabilityUpCount(1);
    heroes.AddRandomCount();
    heroes.RandomWakeUpAttribute(heroId, slot, ratio);
    return true;
}

}  // namespace

bool UnlockByCurrency(std::string_view heroId) {
    const HeroConfig* config = FoundHeroOfUnlockType(heroId, HeroUnlockType::Currency);
    // The short-circuit keeps the price from being spent when the hero is not on offer.
    if (config == nullptr || !InventoryManager::Instance()->SpendCurrencyCount(config->currencyCount)) return false;
    HeroManager::Instance()->UnlockHero(heroId);
    return true;
}

// Does not look at the remaining wait: a share unlocks the hero at once.
bool UnlockByShare(std::string_view heroId) {
    if (FoundHeroOfUnlockType(heroId, HeroUnlockType::Share) == nullptr) return false;
    HeroManager::Instance()->UnlockHero(heroId);
    return true;
}

bool WakeUp(std::string_view heroId) {
    HeroManager& heroes = *HeroManager::Instance();
    if (heroes.GetHeroData(heroId).state != HeroState::Unlock) return false;
    InventoryManager& inventory = *InventoryManager::Instance();
    // The balance is tested separately from the payment so that a shortage can lead to the
    // free-fragment panel instead of the shortage notice.
    if (inventory.HasCurrencyCount(Constant::WakeUpCurrencyCount)) {
        inventory.DecCurrencyCount(Constant::WakeUpCurrencyCount);
        heroes.WakeUpHero(heroId);
        return true;
    }
    // Counts 0 and 1 open the panel; from 2 on, the shortage notice appears. Either way the hero
    // is not woken up by this call.
    if (CommonDataManager::Instance()->GetCommonData().wakeUpFragmentTipCount < kMaxWakeUpFreeFragmentClaims)
        Panels::OpenUI(kWakeUpFreeFragmentPanel);
    else
        inventory.ShowCurrencyCountNotEnough(Constant::WakeUpCurrencyCount.type, false);
    return false;
}

// Passing false demands an empty slot, so an appraisal cannot overwrite a held attribute.
bool Appraise(std::string_view heroId, int slot) {
    return Roll(heroId, slot, false, Constant::WakeUpAppraiseCurrencyCount, RollKind::Fragment);
}

bool ResetByCoin(std::string_view heroId, int slot) {
    return Roll(heroId, slot, true, Constant::WakeUpResetCoinCurrencyCount, RollKind::Coin);
}

bool ResetByFragment(std::string_view heroId, int slot) {
    return Roll(heroId, slot, true, Constant::WakeUpResetFragmentCurrencyCount, RollKind::Fragment);
}

void GainProbabilityUp() {
    const auto* common = ConfigManager::Instance()->Single<HeroRandomWakeUpAttributeCommonConfig>();
    if (common == nullptr) return;
    HeroManager::Instance()->AddProbabilityUpCount(common->watchAdGainProbabilityCount);
    // Taking the offer hides its button and starts the roll count towards the next one from 0.
    HeroManager::Instance()->ResetRandomCount();
    WatchAdChannel::OnWatchAd().Invoke("觉醒概率提升");
}

void GainWakeUpFreeFragments() {
    // The claim is recorded with the reward; WakeUp records nothing when it opens the panel.
    CommonDataManager::Instance()->RecordWakeUpFragmentTipCount();
    InventoryManager::Instance()->AddCurrencyCount(kWakeUpFreeFragments);
    InventoryManager::Instance()->ShowGainCurrencyCountTip(kWakeUpFreeFragments);
}

}  // namespace wg::HeroPurchase
