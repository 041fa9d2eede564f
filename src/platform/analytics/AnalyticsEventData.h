#pragma once
// The properties of one reported event: keys with text or integer values, kept
// in the order the caller lists them because the service shows them that way.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace wg {

using AnalyticsValue = std::variant<std::string, std::int64_t>;

struct AnalyticsProperty {
    std::string key;
    AnalyticsValue value;
};

using AnalyticsEventData = std::vector<AnalyticsProperty>;

// Compact JSON object text in the listed order; no properties at all (as
// opposed to an empty list) is the text "null". A key listed twice keeps its
// first place and its last value.
std::string AnalyticsPropertiesText(const std::optional<AnalyticsEventData>& data);

}  // namespace wg
