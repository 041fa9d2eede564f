/*
 * Turns an event's optional properties into JSON text, keeping a missing list ("null") apart from
 * an empty one ("{}").
 */
#include "platform/analytics/AnalyticsEventData.h"

#include "engine/json/Json.h"

namespace wg {

std::string AnalyticsPropertiesText(const std::optional<AnalyticsEventData>& data) {
    if (!data) return "null";
    eng::json::Json object = eng::json::Json::object();
    for (const auto& property : *data) {
        std::visit([&](const auto& value) { object[property.key] = value; }, property.value);
    }
    return eng::json::Dump(object);
}

}  // namespace wg
