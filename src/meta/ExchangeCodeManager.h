#pragma once
// Redeeming exchange codes, each once per account.
// Its save record is read when the manager is created.
#include <string_view>

#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/ExchangeCodeDataStore.h"

namespace wg {

class ExchangeCodeManager : public MonoSingleton<ExchangeCodeManager> {
public:
    static constexpr std::string_view kTypeName = "ExchangeCodeManager";

    const ExchangeCodeDataStore& storeData() const { return store_.data(); }

protected:
    void OnAwake() override { store_.Load(); }
    void OnDestroyIns() override { store_.Flush(); }

private:
    SavedRecord<ExchangeCodeDataStore> store_{*this, ExchangeCodeDataStoreKey};
};

}  // namespace wg
