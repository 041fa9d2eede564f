#pragma once
// Permanent stat upgrades bought with coins.
// Its save record is read at the manager's first frame.
// Set-up that needs config records runs once every record has loaded.
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/PropDataStore.h"

namespace wg {

class PropManager : public MonoSingleton<PropManager> {
public:
    static constexpr std::string_view kTypeName = "PropManager";

    const PropDataStore& storeData() const { return store_.data(); }

protected:
    void Start() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    void InitTotalAdditionCount();
    SavedRecord<PropDataStore> store_{*this, PropDataStoreKey};
};

}  // namespace wg
