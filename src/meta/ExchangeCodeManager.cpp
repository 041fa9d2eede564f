/*
 * Redeems typed codes in a fixed order: normalise the text, find its reward, refuse a used code,
 * record the code, then pay. Used codes are held twice, as the saved list that keeps their order
 * and as a hash set for quick lookup. Currency goes straight to the inventory, while a hidden hero
 * is announced through onFindHero_ and then shown in its panel.
 */
#include "meta/ExchangeCodeManager.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "framework/IPanelOpener.h"
#include "meta/ExchangeCodeConfig.h"
#include "meta/ExchangeCodeText.h"
#include "meta/HeroManager.h"
#include "meta/InventoryManager.h"
#include "meta/OfferPanelData.h"
#include "meta/RoomActConfig.h"

namespace wg {
namespace {

// A hero without a stored entry counts as not found.
HeroState GetHeroState(std::string_view heroId) {
    const auto& heroes = HeroManager::Instance()->storeData().dataList;
    const auto it = std::find_if(heroes.begin(), heroes.end(), [&](const HeroData& h) { return h.id == heroId; });
    return it == heroes.end() ? HeroState::UnFind : it->state;
}

}  // namespace

// The set is not saved itself, so it is rebuilt from the loaded list.
void ExchangeCodeManager::OnAwake() {
    store_.Load();
    usedCodeHashSet_.insert(store_.data().usedCodeList.begin(), store_.data().usedCodeList.end());
}

bool ExchangeCodeManager::HasUsedCode(std::string_view code) const {
    return usedCodeHashSet_.contains(std::string(code));
}

// List and set must change together, or a code would be forgotten either now or after a restart.
// Duplicates are not checked here; Redeem does that first.
void ExchangeCodeManager::UseCode(std::string_view code) {
    store_.data().usedCodeList.emplace_back(code);
    usedCodeHashSet_.emplace(code);
    SaveExchangeCodeData();
}

bool ExchangeCodeManager::Redeem(std::string_view enteredCode) {
    // Typing " ab12 " gives "AB12", the form used for both the lookup and the saved list.
    const std::string code = ExchangeCodeText::ToUpperAscii(ExchangeCodeText::Trim(enteredCode));
    if (code.empty()) return false;
    const ExchangeCodeConfig* config = ConfigManager::Instance()->Single<ExchangeCodeConfig>();
    const ExchangeCodeReward* reward = config ? config->GetCodeReward(code) : nullptr;
    // The typed text is never logged: it is whatever the player typed.
    if (reward == nullptr) {
        Panels::OpenMsgBox("兑换码不存在");
        return false;
    }
    if (HasUsedCode(code)) {
        Panels::OpenMsgBox("兑换码使用过了");
        return false;
    }
    // This has to come before UseCode, because PayHiddenHero dereferences the same record without
    // a check and the code would already be spent.
    if (reward->rewardType == ExchangeCodeRewardType::HiddenHero &&
        ConfigManager::Instance()->Single<RoomActConfig>() == nullptr) {
        // The code is kept for a start that has the record.
        eng::Log::Error("配置表不存在 RoomActConfig");
        return false;
    }
    // The code is spent before the reward is paid, so a refusal in PayHiddenHero for a hero
    // already owned still uses it up.
    UseCode(code);
    switch (reward->rewardType) {
        case ExchangeCodeRewardType::Currency:
            InventoryManager::Instance()->AddCurrencyCount(reward->rewardCurrencyCount);
            InventoryManager::Instance()->ShowGainCurrencyCountTip(reward->rewardCurrencyCount);
            return true;
        case ExchangeCodeRewardType::HiddenHero: return PayHiddenHero();
    }
    return false;
}

bool ExchangeCodeManager::PayHiddenHero() {
    const std::string& heroId = ConfigManager::Instance()->Single<RoomActConfig>()->hideHeroId;
    const HeroState state = GetHeroState(heroId);
    if (state == HeroState::Unlock || state == HeroState::WakeUp) {
        Panels::OpenMsgBox("兑换失败，英雄已拥有");
        return false;
    }
    onFindHero_.Invoke(heroId);
    Panels::OpenUI(kHideHeroPanel, heroId);
    return true;
}

}  // namespace wg
