/*
 * Counts events within one game day, keeping the total and the time of the latest one. AddCount
 * doesn't look for a day change, so call CheckNowPassNextDay first, or yesterday's total carries
 * on.
 */
#include "meta/TimeCount.h"

#include "engine/core/Saturating.h"

namespace wg {

void TimeCount::AddCount(std::int64_t unixSeconds, int c) {
    time = unixSeconds;
    count = eng::SaturatingAdd(count, c);
}

void TimeCount::AddCount(const DateTime& localTime, int c) { AddCount(TimeUtils::DateTimeToTimeStamp(localTime), c); }

void TimeCount::AddCount(const DateTime& time, int utcOffsetSeconds, int c) {
    AddCount(TimeUtils::DateTimeToTimeStamp(time, utcOffsetSeconds), c);
}

// A day runs from 06:00:00 to the next 06:00:00, so 06:00:00 itself is new.
bool TimeCount::IsPassNextDay(std::int64_t now) const { return now >= TimeUtils::GetNextDayResetTime(time); }

// For a last event at 05:00, a check at 06:00 the same morning already clears the count.
void TimeCount::CheckNowPassNextDay() {
    if (IsPassNextDay(TimeUtils::GetNowTimestamp())) Clear();
}

void TimeCount::Clear() {
    count = 0;
    time = 0;
}

}  // namespace wg
