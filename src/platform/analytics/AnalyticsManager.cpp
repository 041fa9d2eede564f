/*
 * Passes reported events and the player's consent on to the live analytics client and keeps the
 * consent in the settings. Waking hands over the stored answer and subscribes to watched ads; each
 * report then turns its properties into text and goes to the client. Reporting does not look at
 * consent: events are handed over either way.
 */
#include "platform/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "platform/WatchAdChannel.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/AnalyticsConsent.h"
#include "platform/analytics/AnalyticsEventId.h"

namespace wg {

void AnalyticsManager::OnAwake() {
    // A new client starts without consent, so an answer given in an earlier run has to be applied
    // again.
    if (AnalyticsClient* client = AnalyticsClient::Live()) client->SetConsent(HasConsent());
    WatchAdChannel::OnWatchAd().AddListener(this, &AnalyticsManager::OnWatchAd);
}

void AnalyticsManager::OnWatchAd(const std::string& desc) {
    Report(AnalyticsEventId::WatchAd, AnalyticsEventData{{AnalyticsEventKey::Desc, desc}});
}

void AnalyticsManager::Report(std::string_view eventId, std::optional<AnalyticsEventData> eventData) {
    AnalyticsClient* client = AnalyticsClient::Live();
    if (client == nullptr) {
        // Builds without the platform services (tools, most tests) report nothing.
        eng::Log::Debug("统计服务未启动，事件未记录: {}", eventId);
        return;
    }
    client->Track(eventId, AnalyticsPropertiesText(eventData));
}

void AnalyticsManager::ReportShare(std::string_view shareType, std::string_view desc) {
    Report(AnalyticsEventId::Share, AnalyticsEventData{{AnalyticsEventKey::ShareType, std::string(shareType)},
                                                       {AnalyticsEventKey::Desc, std::string(desc)}});
}

bool AnalyticsManager::HasConsent() const {
    return eng::Settings::Shared().GetInt(AnalyticsConsent::SettingKey, 0) == 1;
}

void AnalyticsManager::SetConsent(bool agreed) {
    // Stored even when no client is live; OnAwake reads it back.
    eng::Settings::Shared().SetInt(AnalyticsConsent::SettingKey, agreed ? 1 : 0);
    if (AnalyticsClient* client = AnalyticsClient::Live()) client->SetConsent(agreed);
}

}  // namespace wg
