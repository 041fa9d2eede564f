#pragma once
// Reports gameplay and monetisation events to the analytics service. Reporting
// is fire-and-forget: nothing waits for it or learns how it went. Completed
// rewarded videos arrive on WatchAdChannel and are reported as "#watchad".
#include <optional>
#include <string>
#include <string_view>

#include "framework/MonoSingleton.h"
#include "platform/analytics/AnalyticsEventData.h"

namespace wg {

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    static constexpr std::string_view kTypeName = "AnalyticsManager";
    std::string_view TypeName() const override { return kTypeName; }

    // Sends `eventId` with its properties as JSON text; without properties the
    // text is "null".
    void Report(std::string_view eventId, std::optional<AnalyticsEventData> eventData = std::nullopt);

    // "#sharefriend" after a share went through: `shareType` "Friend" or "Video",
    // `desc` the place it was offered.
    void ReportShare(std::string_view shareType, std::string_view desc);

    bool HasConsent() const;
    // Stores the player's answer to the "允许数据统计" question and applies it.
    void SetConsent(bool agreed);

protected:
    void OnAwake() override;

private:
    void OnWatchAd(const std::string& desc);
};

}  // namespace wg
