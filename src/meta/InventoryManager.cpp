#include "meta/InventoryManager.h"

#include <string>

#include "config/ConfigManager.h"
#include "engine/core/Saturating.h"
#include "framework/LobbyEvent.h"
#include "ui/IPanelOpener.h"

namespace wg {

void InventoryManager::OnAwake() {
    store_.Load();
    const auto& list = store_.data().dataList;
    for (std::size_t i = 0; i < list.size(); ++i) currencyCountMap_.emplace(list[i].type, i);
}

void InventoryManager::Start() {
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitInventory(); });
}

void InventoryManager::InitInventory() {}

int InventoryManager::GetCurrencyCount(CurrencyType type) const {
    const auto it = currencyCountMap_.find(type);
    return it == currencyCountMap_.end() ? 0 : store_.data().dataList[it->second].count;
}

bool InventoryManager::HasCurrencyCount(CurrencyType type, int needCount) const {
    return GetCurrencyCount(type) >= needCount;
}

void InventoryManager::AddCurrencyCount(CurrencyType type, int count) {
    auto& list = store_.data().dataList;
    const auto it = currencyCountMap_.find(type);
    if (it == currencyCountMap_.end()) {
        currencyCountMap_.emplace(type, list.size());
        list.push_back({type, count});
    } else {
        list[it->second].count = eng::SaturatingAdd(list[it->second].count, count);
    }
    store_.Save();
    LobbyEvent::OnCurrencyUpdate().Invoke(type);
}

void InventoryManager::DecCurrencyCount(CurrencyType type, int count) {
    const auto it = currencyCountMap_.find(type);
    if (it == currencyCountMap_.end()) return;
    auto& balance = store_.data().dataList[it->second].count;
    balance = eng::SaturatingSub(balance, count);
    store_.Save();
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
    Panels::OpenMsgBox("获得" + std::to_string(static_cast<int>(type)) + "x" + std::to_string(count));
}

void InventoryManager::ShowCurrencyCountNotEnough(CurrencyType type, bool) {
    Panels::OpenMsgBox(type == CurrencyType::Coin ? "金币不足" : type == CurrencyType::Fragment ? "碎片不足" : "骰子不足");
}

}  // namespace wg
