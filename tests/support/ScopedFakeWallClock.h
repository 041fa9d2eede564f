#pragma once
// Installs a fake wall clock for the lifetime of a test and restores the clock
// that was installed before.
#include <memory>

#include "engine/time/FakeWallClock.h"

namespace testsupport {

class ScopedFakeWallClock {
public:
    explicit ScopedFakeWallClock(std::int64_t nowUnixSeconds = 0, int utcOffsetSeconds = 0)
        : clock_(std::make_shared<eng::FakeWallClock>(nowUnixSeconds, utcOffsetSeconds)),
          previous_(eng::WallClock::Install(clock_)) {}
    ~ScopedFakeWallClock() { eng::WallClock::Install(previous_); }
    ScopedFakeWallClock(const ScopedFakeWallClock&) = delete;
    ScopedFakeWallClock& operator=(const ScopedFakeWallClock&) = delete;

    eng::FakeWallClock& clock() { return *clock_; }
    eng::FakeWallClock* operator->() { return clock_.get(); }

private:
    std::shared_ptr<eng::FakeWallClock> clock_;
    std::shared_ptr<eng::WallClock> previous_;
};

}  // namespace testsupport
