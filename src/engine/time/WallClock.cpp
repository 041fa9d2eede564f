#include "engine/time/WallClock.h"

#include "engine/time/SystemWallClock.h"

namespace eng {
namespace {

std::shared_ptr<WallClock>& Installed() {
    static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

}  // namespace

DateTime WallClock::ToLocal(std::int64_t unixSeconds) const {
    return DateTime::FromEpochSeconds(unixSeconds + UtcOffsetSecondsAt(unixSeconds));
}

std::int64_t WallClock::FromLocal(const DateTime& local) const {
    const std::int64_t asUtc = local.ToEpochSeconds();
    // The offset at the guess can differ from the offset at asUtc near a clock
    // change; the second pass settles on the offset in force at the answer.
    const std::int64_t guess = asUtc - UtcOffsetSecondsAt(asUtc);
    return asUtc - UtcOffsetSecondsAt(guess);
}

WallClock& WallClock::Current() { return *Installed(); }

std::shared_ptr<WallClock> WallClock::Install(std::shared_ptr<WallClock> clock) {
    std::shared_ptr<WallClock> previous = std::move(Installed());
    Installed() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
    return previous;
}

}  // namespace eng
