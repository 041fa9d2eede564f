/*
 * Converts between Unix seconds and calendar times through the installed wall clock and derives
 * the daily reset times. The two public reset functions differ only in how many dates they move
 * ahead; ResetTimeOnDateAfter does the calendar work for both.
 */
#include "framework/TimeUtils.h"

#include <algorithm>

#include "engine/time/WallClock.h"

namespace wg::TimeUtils {

std::int64_t GetNowTimestamp() { return eng::WallClock::Current().NowUnixSeconds(); }

std::int64_t DateTimeToTimeStamp(const DateTime& localTime) { return eng::WallClock::Current().FromLocal(localTime); }

std::int64_t DateTimeToTimeStamp(const DateTime& time, int utcOffsetSeconds) {
    // Clocks east of UTC run ahead, so the offset comes off: 08:00 at 28800 is 00:00 UTC.
    return time.ToEpochSeconds() - utcOffsetSeconds;
}

DateTime TimeStampToLocalDateTime(std::int64_t timestamp) { return eng::WallClock::Current().ToLocal(timestamp); }

namespace {

// 06:00 local of the date `days` after the local date of `timestamp`.
std::int64_t ResetTimeOnDateAfter(std::int64_t timestamp, int days) {
    constexpr std::int64_t kSecondsPerDay = 86400;
    const auto& clock = eng::WallClock::Current();
    const DateTime local = clock.ToLocal(std::clamp<std::int64_t>(timestamp, 0, kLatestTimestamp));
    const DateTime date{local.year, local.month, local.day, 0, 0, 0};
    // Adding whole days to midnight as epoch seconds lets month and year ends carry: 31 January
    // plus 1 gives 1 February.
    DateTime reset = DateTime::FromEpochSeconds(date.ToEpochSeconds() + days * kSecondsPerDay);
    reset.hour = kDayResetHour;
    return clock.FromLocal(reset);
}

}  // namespace

std::int64_t GetNextDayResetTime(std::int64_t timestamp) {
    // Before the reset hour the game day began on the previous date.
    const DateTime local = eng::WallClock::Current().ToLocal(std::clamp<std::int64_t>(timestamp, 0, kLatestTimestamp));
    // At 05:59 local the next reset is 06:00 today; at 06:00 exactly it is 06:00 tomorrow.
    return ResetTimeOnDateAfter(timestamp, local.hour < kDayResetHour ? 0 : 1);
}

std::int64_t GetNextCalendarDayResetTime(std::int64_t timestamp) { return ResetTimeOnDateAfter(timestamp, 1); }

}  // namespace wg::TimeUtils
