#pragma once
// The player's currencies: balances, the one-time starting grant, and the two
// standard reactions (the gain message, and the shortage message or free-claim
// offer). Its save record is read when the manager is created; the starting
// grant runs once every config record has loaded.
// Every change is saved at the end of its frame and announced on
// LobbyEvent::OnCurrencyUpdate. Sums saturate at the int32 limits.
#include <map>
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/InventoryStore.h"
#include "meta/UILimitData.h"

namespace wg {

class InventoryManager : public MonoSingleton<InventoryManager> {
public:
    static constexpr std::string_view kTypeName = "InventoryManager";
    // Offered by the free-claim panel when coins or fragments run short.
    static constexpr CurrencyCount kCoinFreeClaim{CurrencyType::Coin, 500};
    static constexpr CurrencyCount kFragmentFreeClaim{CurrencyType::Fragment, 3};

    // 0 for a currency never held.
    int GetCurrencyCount(CurrencyType type) const;
    bool HasCurrencyCount(const CurrencyCount& need) const { return HasCurrencyCount(need.type, need.count); }
    bool HasCurrencyCount(CurrencyType type, int needCount) const;
    // Creates the balance of a currency never held. A value that is no
    // currency is refused (logged).
    void AddCurrencyCount(const CurrencyCount& add) { AddCurrencyCount(add.type, add.count); }
    void AddCurrencyCount(CurrencyType type, int count);
    // Does nothing for a currency never held. Callers check the balance first.
    void DecCurrencyCount(const CurrencyCount& dec) { DecCurrencyCount(dec.type, dec.count); }
    void DecCurrencyCount(CurrencyType type, int count);
    // The spender's order: enough → spend and true; else the shortage reaction and false.
    bool SpendCurrencyCount(const CurrencyCount& cost, bool onlyShowTip = false);

    // "获得{name}x{count}" as the short message.
    void ShowGainCurrencyCountTip(const CurrencyCount& gain) { ShowGainCurrencyCountTip(gain.type, gain.count); }
    void ShowGainCurrencyCountTip(CurrencyType type, int count);
    // Dice: "骰子不足". Fragments, and coins unless `onlyShowTip`: the daily
    // free-claim panel while today's claims are below the maximum, else
    // "碎片不足" / "金币不足".
    void ShowCurrencyCountNotEnough(CurrencyType type, bool onlyShowTip);

    // Opens the daily free-claim panel for `offer`; its claim reports the
    // watched ad under `watchAdDesc` (the currency bar's "+" buttons too).
    void OfferFreeClaim(const CurrencyCount& offer, std::string_view watchAdDesc);
    // The free-claim panel after its ad or share succeeded: pays the offer,
    // shows the gain message, counts it toward today's claims of its currency
    // and runs its callback. Refused (false) once today's claims reached the
    // maximum, unless the offer has no daily limit.
    bool ClaimFreeCurrency(const UILimit_UIData& offer);

    const InventoryStore& storeData() const { return store_.data(); }

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    void InitInventory();
    void SaveInventoryData() { store_.Save(); }
    CurrencyCount* FindCurrency(CurrencyType type);
    const CurrencyCount* FindCurrency(CurrencyType type) const;
    // Today's free claims of the currency reached the daily maximum.
    bool DailyClaimsUsedUp(CurrencyType type) const;

    SavedRecord<InventoryStore> store_{*this, InventoryStoreKey};
    // Type → position in the store's list; the first entry of a type wins.
    std::map<CurrencyType, std::size_t> currencyCountMap_;
};

}  // namespace wg
