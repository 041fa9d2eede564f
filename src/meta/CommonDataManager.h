#pragma once
// Account-wide data: daily counters, claim times and one-off flags.
// Its save record is read when the manager is created.
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/CommonData.h"

namespace wg {

class CommonDataManager : public MonoSingleton<CommonDataManager> {
public:
    static constexpr std::string_view kTypeName = "CommonDataManager";

    const CommonData& storeData() const { return store_.data(); }

protected:
    void OnAwake() override { store_.Load(); }
    void OnDestroyIns() override { store_.Flush(); }

private:
    SavedRecord<CommonData> store_{*this, CommonDataStoreKey};
};

}  // namespace wg
