#include "framework/TimeUtils.h"

#include <algorithm>

#include "engine/time/WallClock.h"

namespace wg::TimeUtils {

std::int64_t GetNowTimestamp() {
    return eng::WallClock::Current().NowUnixSeconds();
}

std::int64_t DateTimeToTimeStamp(const DateTime& localTime) {
    return eng::WallClock::Current().FromLocal(localTime);
}

std::int64_t DateTimeToTimeStamp(const DateTime& time, int utcOffsetSeconds) {
    return time.ToEpochSeconds() - utcOffsetSeconds;
}

DateTime TimeStampToLocalDateTime(std::int64_t timestamp) {
    return eng::WallClock::Current().ToLocal(timestamp);
}

std::int64_t GetNextDayResetTime(std::int64_t timestamp) {
    constexpr std::int64_t kSecondsPerDay = 86400;
    const auto& clock = eng::WallClock::Current();
    DateTime local = clock.ToLocal(std::clamp<std::int64_t>(timestamp, 0, kLatestTimestamp));
    // Before the reset hour the game day began on the previous date.
    const int dayOffset = local.hour < kDayResetHour ? 0 : 1;
    const DateTime date{local.year, local.month, local.day, 0, 0, 0};
    DateTime reset = DateTime::FromEpochSeconds(date.ToEpochSeconds() + dayOffset * kSecondsPerDay);
    reset.hour = kDayResetHour;
    return clock.FromLocal(reset);
}

}  // namespace wg::TimeUtils
