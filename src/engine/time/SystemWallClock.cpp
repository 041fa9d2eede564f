#include "engine/time/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace eng {

std::int64_t SystemWallClock::NowUnixSeconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::floor<std::chrono::seconds>(now).count();
}

int SystemWallClock::UtcOffsetSecondsAt(std::int64_t unixSeconds) const {
    const std::time_t instant = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // Out of the C library's range: treat the zone as UTC rather than fail.
    if (localtime_r(&instant, &local) == nullptr) return 0;
    return static_cast<int>(timegm(&local) - instant);
}

}  // namespace eng
