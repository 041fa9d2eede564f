#pragma once
// Redeeming exchange codes, each once per account. A redeemed code stays
// redeemed whatever its reward turns out to pay.
// Its save record is read when the manager is created.
#include <string>
#include <string_view>
#include <unordered_set>

#include "framework/CustomEvent.h"
#include "framework/MonoSingleton.h"
#include "framework/SavedRecord.h"
#include "meta/ExchangeCodeDataStore.h"

namespace wg {

class ExchangeCodeManager : public MonoSingleton<ExchangeCodeManager> {
public:
    static constexpr std::string_view kTypeName = "ExchangeCodeManager";
    // Exact comparison.
    bool HasUsedCode(std::string_view code) const;
    void UseCode(std::string_view code);

    // The exchange button with the typed text (trimmed and upper-cased here).
    // Shows "兑换码不存在", "兑换码使用过了" or "兑换失败，英雄已拥有" on refusal.
    // True when the exchange panel is to close.
    bool Redeem(std::string_view enteredCode);

    // Redeeming a hidden-hero code finds that hero (UnFind → NeedUnlock,
    // starting its share timer) before opening its panel; the hero manager
    // connects its FindHero here.
    CustomEvent<std::string>& OnFindHero() { return onFindHero_; }

    const ExchangeCodeDataStore& storeData() const { return store_.data(); }

protected:
    void OnAwake() override;
    void OnDestroyIns() override { store_.Flush(); }

private:
    bool PayHiddenHero();
    void SaveExchangeCodeData() { store_.Save(); }

    SavedRecord<ExchangeCodeDataStore> store_{*this, ExchangeCodeDataStoreKey};
    std::unordered_set<std::string> usedCodeHashSet_;
    CustomEvent<std::string> onFindHero_;
};

}  // namespace wg
