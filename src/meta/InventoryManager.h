#pragma once
// The player's currencies.
// Its save record is read when the manager is created.
// Set-up that needs config records runs once every record has loaded.
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/InventoryStore.h"

namespace wg {

class InventoryManager : public MonoSingleton<InventoryManager> {
public:
    static constexpr std::string_view kTypeName = "InventoryManager";

    const InventoryStore& storeData() const { return store_.data(); }

protected:
    void OnAwake() override { store_.Load(); }
    void Start() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    void InitInventory();
    SavedRecord<InventoryStore> store_{*this, InventoryStoreKey};
};

}  // namespace wg
