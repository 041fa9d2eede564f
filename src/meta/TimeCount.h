#pragma once
#include <cstdint>

#include "engine/json/Reflect.h"
#include "framework/TimeUtils.h"

namespace wg {

// Events counted within one game day (days restart at 06:00 local time).
struct TimeCount {
    std::int64_t time = 0;  // Unix seconds of the last counted event; 0 when cleared
    int count = 0;

    // Stamps the event and adds `c` (saturating).
    void AddCount(std::int64_t unixSeconds, int c);
    void AddCount(const DateTime& localTime, int c);
    void AddCount(const DateTime& time, int utcOffsetSeconds, int c);
    // Whether `now` lies in a later game day than the last counted event.
    bool IsPassNextDay(std::int64_t now) const;
    void CheckNowPassNextDay();
    void Clear();

    ENG_REFLECT(TimeCount, time, count)
};

}  // namespace wg
