#pragma once
// The player's currencies.
// Its save record is read when the manager is created.
// Set-up that needs config records runs once every record has loaded.
#include <map>
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/InventoryStore.h"

namespace wg {

class InventoryManager : public MonoSingleton<InventoryManager> {
public:
    static constexpr std::string_view kTypeName = "InventoryManager";

    // 0 for a currency never held.
    int GetCurrencyCount(CurrencyType type) const;
    bool HasCurrencyCount(const CurrencyCount& need) const { return HasCurrencyCount(need.type, need.count); }
    bool HasCurrencyCount(CurrencyType type, int needCount) const;
    void AddCurrencyCount(const CurrencyCount& add) { AddCurrencyCount(add.type, add.count); }
    void AddCurrencyCount(CurrencyType type, int count);
    void DecCurrencyCount(const CurrencyCount& dec) { DecCurrencyCount(dec.type, dec.count); }
    void DecCurrencyCount(CurrencyType type, int count);
    // The spender's order: enough -> spend and true; else the shortage reaction and false.
    bool SpendCurrencyCount(const CurrencyCount& cost, bool onlyShowTip = false);
    void ShowGainCurrencyCountTip(const CurrencyCount& gain) { ShowGainCurrencyCountTip(gain.type, gain.count); }
    void ShowGainCurrencyCountTip(CurrencyType type, int count);
    void ShowCurrencyCountNotEnough(CurrencyType type, bool onlyShowTip);

    const InventoryStore& storeData() const { return store_.data(); }

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    void InitInventory();
    SavedRecord<InventoryStore> store_{*this, InventoryStoreKey};
    std::map<CurrencyType, std::size_t> currencyCountMap_;
};

}  // namespace wg
