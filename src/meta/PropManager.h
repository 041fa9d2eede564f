#pragma once
// Permanent stat upgrades bought with coins. Every upgrade since the last
// reset raises every price by 10 % of its base; the reset refunds the coins
// recorded for those upgrades. The summed modifiers of all props are rebuilt
// once every config record has loaded and after every change.
// Its save record is read at the manager's first frame.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/PropDataStore.h"
#include "types/AdditionType.h"

namespace wg {

class PropManager : public MonoSingleton<PropManager> {
public:
    static constexpr std::string_view kTypeName = "PropManager";

    // An unseen id gets a level-0 record (saved with the next change).
    PropData& GetPropData(std::string_view id);
    // Coins for the next level: 0 at the top level, or without a config (logged).
    int GetPropUpgradeCost(std::string_view id);
    void UpgradeProp(std::string_view id);
    void RecordUpgrade(int coin);
    float GetTotalAdditionCount(AdditionType type) const;
    const std::map<AdditionType, float>& TotalAdditionCountDict() const { return totalAdditionCountDict_; }
    void InitTotalAdditionCount();
    void ResetAllPropLv();
    int GetTotalUseCoin() const { return store_.data().totalCoin; }
    int GetUpgradeCount() const { return store_.data().upgradeCounts; }
    void ResetUpgrade();

    // The upgrade button: pays the price in coins (or shows the coin shortage
    // reaction) and raises the level. False when nothing was bought.
    bool BuyUpgrade(std::string_view id);
    // The reset button: refunds the recorded coins and returns every prop to
    // level 0 and the prices to base. Does nothing when nothing is recorded.
    void ResetWithRefund();
    // The ad-paid level of the ring offer: counted like a bought level (it
    // raises later prices and is refunded by a reset) but costs nothing.
    // Nothing at the top level.
    void GrantFreeLevel(std::string_view id);

    const PropDataStore& storeData() const { return store_.data(); }

protected:
    void Start() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    void LoadPropData();
    void SavePropData() { store_.Save(); }

    SavedRecord<PropDataStore> store_{*this, PropDataStoreKey};
    std::unordered_map<std::string, std::size_t> propDataMap_;  // id → position in the store's list
    std::map<AdditionType, float> totalAdditionCountDict_;
};

}  // namespace wg
