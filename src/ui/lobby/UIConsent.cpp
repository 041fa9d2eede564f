/*
 * Hands the player's answer to the analytics manager and closes the panel.
 */
#include "ui/lobby/UIConsent.h"

#include "engine/io/Settings.h"
#include "platform/analytics/AnalyticsConsent.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/PanelWidgets.h"

namespace wg {

// Tests that the key is present, not what it holds, so a stored refusal counts as an answer too.
bool UIConsent::NeedsAsking() { return !eng::Settings::Shared().HasKey(AnalyticsConsent::SettingKey); }

void UIConsent::Awake() {
    BindClick(*this, "Window/AgreeBtn", &UIConsent::OnAgreeBtn);
    BindClick(*this, "Window/RefuseBtn", &UIConsent::OnRefuseBtn);
}

void UIConsent::Answer(bool agreed) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->SetConsent(agreed);
    CloseUI();
}

}  // namespace wg
