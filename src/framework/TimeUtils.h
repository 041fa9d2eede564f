#pragma once
// Unix-time conversions for daily resets and reward timers. Timestamps are
// whole seconds since 1970-01-01 00:00 UTC; "local" is the device time zone of
// the installed wall clock.
#include <cstdint>

#include "engine/time/DateTime.h"

namespace wg {

using DateTime = eng::DateTime;

namespace TimeUtils {

std::int64_t GetNowTimestamp();
// `localTime` read as a wall time of the device time zone.
std::int64_t DateTimeToTimeStamp(const DateTime& localTime);
// `time` read as a wall time `utcOffsetSeconds` east of UTC (UTC+8 is 28800).
std::int64_t DateTimeToTimeStamp(const DateTime& time, int utcOffsetSeconds);
DateTime TimeStampToLocalDateTime(std::int64_t timestamp);

// Game days start at this local hour (daily counters, daily tasks).
inline constexpr int kDayResetHour = 6;
// The latest timestamp a save may sensibly hold (9999-12-31 23:59:59 UTC);
// calendar conversions clamp to [0, this] so hostile values cannot overflow.
inline constexpr std::int64_t kLatestTimestamp = 253402300799;
// The start of the game day after the one holding `timestamp`: the first
// 06:00 local time strictly after it.
std::int64_t GetNextDayResetTime(std::int64_t timestamp);
// 06:00 local on the date after the local date of `timestamp`: the daily task
// reset, which counts from the calendar day of the last reset, so a reset made
// before 06:00 lasts until 06:00 of the next date.
std::int64_t GetNextCalendarDayResetTime(std::int64_t timestamp);

}  // namespace TimeUtils
}  // namespace wg
