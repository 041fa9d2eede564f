#pragma once
// One balance of the lobby's currency bar with its "+" button. Shows the
// balance of `currencyType` (through `textFormat` with {0} when set), refreshed when
// shown and on each update of its type, which it hears only while shown.
//
// Template layout: Text (the balance), AddBtn.
#include <string>
#include <string_view>

#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "types/CurrencyType.h"

namespace wg {

inline constexpr std::string_view kChangePanel = "Change_Panel";

class CurrencyItem : public eng::Component {
public:
    // Authored.
    CurrencyType currencyType = CurrencyType::Coin;
    std::string textFormat;

    void Refresh();

    ENG_REFLECT(CurrencyItem, currencyType, textFormat)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCurrencyUpdate(const CurrencyType& changed);
    void OnAddBtnClick();
};

}  // namespace wg
