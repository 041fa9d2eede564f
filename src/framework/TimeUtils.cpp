#include "framework/TimeUtils.h"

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

}  // namespace wg::TimeUtils
