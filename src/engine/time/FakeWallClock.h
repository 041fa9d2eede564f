#pragma once
// A clock for tests: "now" and the time zone are whatever the test sets.
#include <functional>

#include "engine/time/WallClock.h"

namespace eng {

class FakeWallClock final : public WallClock {
public:
    using OffsetRule = std::function<int(std::int64_t unixSeconds)>;

    explicit FakeWallClock(std::int64_t nowUnixSeconds = 0, int utcOffsetSeconds = 0);

    std::int64_t NowUnixSeconds() const override { return now_; }
    int UtcOffsetSecondsAt(std::int64_t unixSeconds) const override;

    void SetNow(std::int64_t unixSeconds) { now_ = unixSeconds; }
    // Sets now to the instant that local wall time names in the current zone.
    void SetNowLocal(const DateTime& local) { now_ = FromLocal(local); }
    void Advance(std::int64_t seconds) { now_ += seconds; }

    // A zone with one fixed offset.
    void SetUtcOffset(int seconds);
    // A zone whose offset changes over time (daylight saving, travel).
    void SetUtcOffsetRule(OffsetRule rule);

private:
    std::int64_t now_;
    OffsetRule offsetRule_;
};

}  // namespace eng
