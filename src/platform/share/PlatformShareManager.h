#pragma once
// Sharing to the short-video platform and its counters.
// Its save record is read when the manager is created.
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "platform/ShareDataStore.h"

namespace wg {

class PlatformShareManager : public MonoSingleton<PlatformShareManager> {
public:
    static constexpr std::string_view kTypeName = "PlatformShareManager";

    const ShareDataStore& storeData() const { return store_.data(); }

protected:
    void OnAwake() override { store_.Load(); }
    void OnDestroyIns() override { store_.Flush(); }

private:
    SavedRecord<ShareDataStore> store_{*this, ShareDataStoreKey};
};

}  // namespace wg
