/*
 * Keeps the balances as entries of one saved list and reaches them through a map from currency
 * type to list position. OnAwake builds the map from the loaded record and AddCurrencyCount
 * extends both together, so list and map must change in step. SpendCurrencyCount joins the balance
 * check, the shortage reaction and the deduction. A shortage may lead through OfferFreeClaim to a
 * panel, whose offer ClaimFreeCurrency later pays. Adding and deducting request the save before
 * raising the event, so listeners read the new balance.
 */
#include "meta/InventoryManager.h"

#include <string>
#include <utility>

#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/text/CsFormat.h"
#include "framework/IPanelOpener.h"
#include "meta/CommonDataManager.h"
#include "meta/CurrencyConfig.h"
#include "meta/LobbyEvent.h"
#include "platform/WatchAdChannel.h"

namespace wg {

void InventoryManager::OnAwake() {
    store_.Load();
    auto& list = store_.data().dataList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Unknown types (a newer build's currency) stay in the file, unread.
        if (!IsCurrency(list[i].type) || currencyCountMap_.contains(list[i].type)) continue;
        // Positions are stored instead of pointers because a later push_back may move the entries.
        // They stay valid as long as entries are only appended.
        currencyCountMap_.emplace(list[i].type, i);
        // A negative balance no action produces; it would block every purchase.
        if (list[i].count < 0) list[i].count = 0;
    }
}

void InventoryManager::Start() {
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitInventory(); });
}

void InventoryManager::InitInventory() {
    auto& store = store_.data();
    if (store.firstInit) return;
    if (!store.dataList.empty()) {
        // Balances only exist once granted: a lost flag must not grant twice.
        eng::Log::Warning("库存存档缺少初始发放标记，已有余额，不再发放 {}", InventoryStoreKey);
        store.firstInit = true;
        SaveInventoryData();
        return;
    }
    const CurrencyConfig* config = ConfigManager::Instance()->Single<CurrencyConfig>();
    if (config == nullptr) {
        // Granted at the next start that has the record.
        eng::Log::Error("配置表不存在 CurrencyConfig");
        return;
    }
    // Set before the grants, so a record saved at any point of the loop already carries the flag.
    // The save after the loop covers an empty grant list, for which no AddCurrencyCount call
    // saves.
    store.firstInit = true;
    for (const CurrencyCount& grant : config->initCurrency) AddCurrencyCount(grant);
    SaveInventoryData();
}

CurrencyCount* InventoryManager::FindCurrency(CurrencyType type) {
    // as_const selects the const overload; without it this method would call itself forever.
    return const_cast<CurrencyCount*>(std::as_const(*this).FindCurrency(type));
}

const CurrencyCount* InventoryManager::FindCurrency(CurrencyType type) const {
    const auto it = currencyCountMap_.find(type);
    // The pointer leads into the vector, so it must not be kept across an AddCurrencyCount that
    // appends.
    return it == currencyCountMap_.end() ? nullptr : &store_.data().dataList[it->second];
}

int InventoryManager::GetCurrencyCount(CurrencyType type) const {
    const CurrencyCount* balance = FindCurrency(type);
    return balance ? balance->count : 0;
}

bool InventoryManager::HasCurrencyCount(CurrencyType type, int needCount) const {
    return GetCurrencyCount(type) >= needCount;
}

void InventoryManager::AddCurrencyCount(CurrencyType type, int count) {
    if (!IsCurrency(type)) {
        eng::Log::Error("货币类型不存在 {}", static_cast<int>(type));
        return;
    }
    if (CurrencyCount* balance = FindCurrency(type)) {
        balance->count = eng::SaturatingAdd(balance->count, count);
    } else {
        auto& list = store_.data().dataList;
        // The size before the append is the index the new entry will get: with two balances
        // stored, the third gets position 2.
        currencyCountMap_.emplace(type, list.size());
        list.push_back({type, count});
    }
    SaveInventoryData();
    LobbyEvent::OnCurrencyUpdate().Invoke(type);
}

void InventoryManager::DecCurrencyCount(CurrencyType type, int count) {
    CurrencyCount* balance = FindCurrency(type);
    if (balance == nullptr) return;
    // Saturation stops at the integer limit, not at zero: taking 50 from 30 leaves -20, which is
    // why the balance is checked beforehand.
    balance->count = eng::SaturatingSub(balance->count, count);
    SaveInventoryData();
    LobbyEvent::OnCurrencyUpdate().Invoke(type);
}

bool InventoryManager::SpendCurrencyCount(const CurrencyCount& cost, bool onlyShowTip) {
    if (!HasCurrencyCount(cost)) {
        ShowCurrencyCountNotEnough(cost.type, onlyShowTip);
        return false;
    }
    DecCurrencyCount(cost);
    return true;
}

void InventoryManager::ShowGainCurrencyCountTip(CurrencyType type, int count) {
    const CurrencyConfig* config = ConfigManager::Instance()->Single<CurrencyConfig>();
    // Without the config the name is empty and the message for 5 reads "获得x5".
    const std::string name = config ? config->GetCurrencyName(type) : std::string();
    Panels::OpenMsgBox(eng::CsFormat("获得{0}x{1}", name, count));
}

// The flag matters for coins alone; a type with no case here shows nothing.
void InventoryManager::ShowCurrencyCountNotEnough(CurrencyType type, bool onlyShowTip) {
    switch (type) {
        case CurrencyType::RandomCoupon: Panels::OpenMsgBox("骰子不足"); return;
        case CurrencyType::Fragment:
            if (DailyClaimsUsedUp(type)) {
                Panels::OpenMsgBox("碎片不足");
            } else {
                OfferFreeClaim(kFragmentFreeClaim, "碎片不足领取");
            }
            return;
        case CurrencyType::Coin:
            if (onlyShowTip || DailyClaimsUsedUp(type)) {
                Panels::OpenMsgBox("金币不足");
            } else {
                OfferFreeClaim(kCoinFreeClaim, "金币不足领取");
            }
            return;
    }
}

bool InventoryManager::DailyClaimsUsedUp(CurrencyType type) const {
    const CurrencyConfig* config = ConfigManager::Instance()->Single<CurrencyConfig>();
    // A missing config gives a maximum of 0, so a count of 0 already means used up and a shortage
    // shows its plain message. With a maximum of 3, counts 0 to 2 still leave a claim.
    const int shareMaxCount = config ? config->shareMaxCount : 0;
    return CommonDataManager::Instance()->GetShareCount(type) >= shareMaxCount;
}

bool InventoryManager::ClaimFreeCurrency(const UILimit_UIData& offer) {
    // Checked again at payment, since the count may have risen after the panel opened.
    if (!offer.noLimitCount && DailyClaimsUsedUp(offer.currencyCount.type)) return false;
    AddCurrencyCount(offer.currencyCount);
    ShowGainCurrencyCountTip(offer.currencyCount);
    // Offers without a daily limit are counted too, so they use up claims of the limited offers in
    // the same currency.
    CommonDataManager::Instance()->AddShareCount(offer.currencyCount.type);
    if (offer.receiveCb) offer.receiveCb();
    return true;
}

void InventoryManager::OfferFreeClaim(const CurrencyCount& offer, std::string_view watchAdDesc) {
    UILimit_UIData data;
    data.currencyCount = offer;
    // The text is copied into the callback, which runs after this call has returned, when the
    // view's characters may be gone.
    data.receiveCb = [desc = std::string(watchAdDesc)] { WatchAdChannel::OnWatchAd().Invoke(desc); };
    Panels::OpenUI(kLimitPanel, std::move(data));
}

}  // namespace wg
