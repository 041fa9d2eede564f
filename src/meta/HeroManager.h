#pragma once
// Heroes: unlocking, levels and wake-up attributes.
// Its save record is read at the manager's first frame.
// Set-up that needs config records runs once every record has loaded.
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/HeroDataStore.h"

namespace wg {

class HeroManager : public MonoSingleton<HeroManager> {
public:
    static constexpr std::string_view kTypeName = "HeroManager";

    const HeroDataStore& storeData() const { return store_.data(); }

protected:
    void Start() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    void InitHeroData();
    SavedRecord<HeroDataStore> store_{*this, HeroDataStoreKey};
};

}  // namespace wg
