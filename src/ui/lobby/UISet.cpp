/*
 * Wires the settings window's four buttons and keeps the consent label in step with the analytics
 * manager. The consent itself lives in that manager: the label is read back from it on opening and
 * after each toggle, so the panel holds no copy that could drift.
 */
#include "ui/lobby/UISet.h"

#include "audio/AudioSettingBtn.h"
#include "framework/IPanelOpener.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/PanelWidgets.h"

namespace wg {

void UISet::Awake() {
    BindClick(*this, "Window/ConsentBtn", &UISet::OnConsentBtn);
    BindClick(*this, "Window/ExchangeBtn", &UISet::OnExchangeBtn);
    BindClick(*this, "Window/LicenceBtn", &UISet::OnLicenceBtn);
    BindClick(*this, "Window/CloseBtn", &UISet::OnCloseBtn);
}

void UISet::OnOpen(const std::any&) { RefreshConsent(); }

void UISet::OnConsentBtn() {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (analytics == nullptr) return;
    analytics->SetConsent(!analytics->HasConsent());
    RefreshConsent();
}

void UISet::RefreshConsent() {
    // Without a manager the label reads as off, which agrees with a tap then changing nothing.
    const AnalyticsManager* analytics = AnalyticsManager::Instance();
    const bool on = analytics != nullptr && analytics->HasConsent();
    SetTextAt(gameObject(), "Window/ConsentBtn/State",
              std::string(on ? AudioSettingBtn::kOnText : AudioSettingBtn::kOffText));
}

void UISet::OnExchangeBtn() { Panels::OpenUI(kExchangeCodePanel); }
void UISet::OnLicenceBtn() { Panels::OpenUI(kLicencePanel); }

}  // namespace wg
