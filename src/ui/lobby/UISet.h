#pragma once
// The settings panel: the music and effect switches (AudioSettingBtn), the
// analytics consent "允许数据统计", the exchange-code entry and the licences.
//
// Template layout: Window/ConsentBtn (its state in ConsentBtn/State),
// Window/ExchangeBtn, Window/LicenceBtn, Window/CloseBtn.
#include <string_view>

#include "ui/UIBase.h"

namespace wg {

inline constexpr std::string_view kExchangeCodePanel = "ExchangeCode_Panel";
inline constexpr std::string_view kLicencePanel = "Licence_Panel";

class UISet : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnConsentBtn();
    void OnExchangeBtn();
    void OnLicenceBtn();
    void OnCloseBtn() { CloseUI(); }
    void RefreshConsent();
};

}  // namespace wg
