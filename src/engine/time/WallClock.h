#pragma once
// The real-world clock: "now" as Unix seconds and the device's local time. Every
// real-time decision of the game (daily resets, offer timers) reads the one
// installed clock, so tests can install a fake and set date and time zone.
// Install and Current are for the main thread.
#include <cstdint>
#include <memory>

#include "engine/time/DateTime.h"

namespace eng {

class WallClock {
public:
    virtual ~WallClock() = default;

    // Whole seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t NowUnixSeconds() const = 0;
    // Seconds east of UTC of the device time zone at that instant (UTC+8 is 28800).
    virtual int UtcOffsetSecondsAt(std::int64_t unixSeconds) const = 0;

    DateTime ToLocal(std::int64_t unixSeconds) const;
    // The instant a local wall time names. A wall time a clock change skips or
    // repeats resolves to one of the nearby instants.
    std::int64_t FromLocal(const DateTime& local) const;

    // The system clock unless a test installed another.
    static WallClock& Current();
    // Null reinstalls the system clock. Returns the clock that was installed.
    static std::shared_ptr<WallClock> Install(std::shared_ptr<WallClock> clock);
};

}  // namespace eng
