#pragma once
// The battle run: status, clock, statistics and the resume record.
// Its save record is read when the manager is created.
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "battle/BattleData.h"

namespace wg {

class BattleManager : public MonoSingleton<BattleManager> {
public:
    static constexpr std::string_view kTypeName = "BattleManager";

    const BattleData& storeData() const { return store_.data(); }

protected:
    void OnAwake() override { store_.Load(); }
    void OnDestroyIns() override { store_.Flush(); }

private:
    SavedRecord<BattleData> store_{*this, BattleDataStoreKey};
};

}  // namespace wg
