#pragma once
// One tracked event as it waits for delivery: a line of the local journal.
#include <cstdint>
#include <string>

#include "engine/json/Json.h"

namespace wg {

struct AnalyticsEvent {
    // Unique per event and kept across restarts, so the service can drop a
    // copy that was sent again after a crash before the journal was compacted.
    std::string eventId;
    std::string name;
    std::string properties;  // JSON text, "null" when the event has none
    std::int64_t time = 0;   // Unix seconds when tracked

    ENG_REFLECT(AnalyticsEvent, eventId, name, properties, time)
};

}  // namespace wg
