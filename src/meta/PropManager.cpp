/*
 * Prices, buys and resets prop levels and turns them into summed modifiers. The saved record holds
 * the props, found through a map from id to list position, and two counters that drive price and
 * refund. A purchase takes the price, spends the coins, records the upgrade and then raises the
 * level. Methods that change levels rebuild the sums before raising their event, so listeners see
 * current values.
 */
#include "meta/PropManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "meta/InventoryManager.h"
#include "meta/LobbyEvent.h"
#include "meta/PropConfig.h"

namespace wg {
namespace {

// ceil((upgrades × 0.1 + 1) × base) in single precision, as the price table
// was designed (2 upgrades on base 100: 120.0000076 → 121).
int RaisedPrice(int upgradeCounts, int basePrice) {
    // With no upgrades the ratio is exactly 1, so a base price comes back unchanged while a float
    // can hold it, which covers whole numbers up to 16777216.
    const float ratio = static_cast<float>(upgradeCounts) * 0.1f + 1.0f;
    const float price = std::ceil(ratio * static_cast<float>(basePrice));
    // A float beyond the int range has no int value: clamp before converting.
    if (price >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    // The minimum converts to float exactly, but the maximum above rounds up to 2147483648, so
    // that test needs >= to catch a price of just that value.
    if (price <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(price);
}

}  // namespace

void PropManager::Start() {
    // Loaded before the callback is registered, so the sums are built from the saved levels
    // whenever it runs.
    LoadPropData();
    ConfigManager::Instance()->AddAllConfigLoadedCb([this] { InitTotalAdditionCount(); });
}

void PropManager::LoadPropData() {
    store_.Load();
    auto& store = store_.data();
    bool repaired = false;
    // A second record of an id would add its modifiers twice.
    std::unordered_set<std::string> seen;
    // The set is captured by reference because remove_if may copy the predicate, and the copies
    // must share it. The first record of an id stays: levels 3 and then 5 leave 3.
    const auto kept = std::remove_if(store.dataList.begin(), store.dataList.end(), [&](const PropData& data) {
        return data.id.empty() || !seen.insert(data.id).second;
    });
    if (kept != store.dataList.end()) {
        store.dataList.erase(kept, store.dataList.end());
        repaired = true;
    }
    // Negative values no action produces: they would price levels below base
    // or refund less than nothing.
    for (int* counter : {&store.totalCoin, &store.upgradeCounts}) {
        if (*counter < 0) {
            *counter = 0;
            repaired = true;
        }
    }
    // Positions are taken after the erase, which shifts the entries behind a removed one.
    for (std::size_t i = 0; i < store.dataList.size(); ++i) {
        PropData& data = store.dataList[i];
        if (data.lv < 0) {
            data.lv = 0;
            repaired = true;
        }
        propDataMap_.emplace(data.id, i);
    }
    if (repaired) SavePropData();
}

// The reference is valid until another unseen id is appended.
PropData& PropManager::GetPropData(std::string_view id) {
    auto& list = store_.data().dataList;
    if (const auto it = propDataMap_.find(std::string(id)); it != propDataMap_.end()) return list[it->second];
    propDataMap_.emplace(std::string(id), list.size());
    PropData& added = list.emplace_back();
    added.id = std::string(id);
    return added;
}

int PropManager::GetPropUpgradeCost(std::string_view id) {
    const PropConfig* config = ConfigManager::Instance()->Table<PropConfig>().Get(id);
    if (config == nullptr) {
        eng::Log::Error("配置表不存在 {}", id);
        return 0;
    }
    const int lv = GetPropData(id).lv;
    // The level doubles as the index of the next price: with five costs, levels 0 to 4 have one
    // and level 5 returns 0.
    if (lv >= static_cast<int>(config->costList.size())) return 0;
    return RaisedPrice(store_.data().upgradeCounts, config->costList[static_cast<std::size_t>(lv)]);
}

// Does not check for the top level; BuyUpgrade and GrantFreeLevel do that first through the price.
void PropManager::UpgradeProp(std::string_view id) {
    PropData& data = GetPropData(id);
    data.lv = eng::SaturatingAdd(data.lv, 1);
    SavePropData();
    InitTotalAdditionCount();
    LobbyEvent::OnPropUpgrade().Invoke(std::string(id));
}

void PropManager::RecordUpgrade(int coin) {
    auto& store = store_.data();
    store.upgradeCounts = eng::SaturatingAdd(store.upgradeCounts, 1);
    store.totalCoin = eng::SaturatingAdd(store.totalCoin, coin);
    SavePropData();
}

float PropManager::GetTotalAdditionCount(AdditionType type) const {
    const auto it = totalAdditionCountDict_.find(type);
    return it == totalAdditionCountDict_.end() ? 0.0f : it->second;
}

void PropManager::InitTotalAdditionCount() {
    totalAdditionCountDict_.clear();
    const auto& configs = ConfigManager::Instance()->Table<PropConfig>();
    for (const PropData& data : store_.data().dataList) {
        if (data.lv <= 0) continue;
        const PropConfig* config = configs.Get(data.id);
        if (config == nullptr) continue;
        // With 5 at level 1 and 12 at level 2, a level-2 prop adds 12; other props with the same
        // type add to that sum.
        for (const AdditionCount& addition : config->additionCountList)
            if (addition.lv == data.lv) totalAdditionCountDict_[addition.type] += addition.count;
    }
}

void PropManager::ResetAllPropLv() {
    // Records are kept at level 0 instead of erased, so the positions in propDataMap_ stay valid.
    for (PropData& data : store_.data().dataList) data.lv = 0;
    SavePropData();
    InitTotalAdditionCount();
    LobbyEvent::OnPropAllUpgrade().Invoke();
}

void PropManager::ResetUpgrade() {
    auto& store = store_.data();
    store.totalCoin = 0;
    store.upgradeCounts = 0;
    SavePropData();
}

bool PropManager::BuyUpgrade(std::string_view id) {
    const int price = GetPropUpgradeCost(id);
    if (price <= 0) return false;
    if (!InventoryManager::Instance()->SpendCurrencyCount({CurrencyType::Coin, price})) return false;
    // Recorded before the level rises, so listeners of the upgrade event already find the raised
    // prices. With a base of 100 at each level, three purchases cost 100, 110 and 121, and a reset
    // refunds 331.
    RecordUpgrade(price);
    UpgradeProp(id);
    return true;
}

void PropManager::ResetWithRefund() {
    // Read before ResetUpgrade sets the total to 0.
    const int refund = GetTotalUseCoin();
    if (refund <= 0) return;
    InventoryManager::Instance()->AddCurrencyCount(CurrencyType::Coin, refund);
    // The counters first: the reset's event must find the base prices.
    ResetUpgrade();
    ResetAllPropLv();
}

void PropManager::GrantFreeLevel(std::string_view id) {
    const int price = GetPropUpgradeCost(id);
    if (price <= 0) return;  // top level or no config: there is no next level to give
    RecordUpgrade(price);
    UpgradeProp(id);
}

}  // namespace wg
