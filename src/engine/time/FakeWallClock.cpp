/*
 * Answers the clock's queries from a stored instant and an offset rule; a fixed offset is stored
 * as a rule that ignores its argument.
 */
#include "engine/time/FakeWallClock.h"

#include <cassert>

namespace eng {

FakeWallClock::FakeWallClock(std::int64_t nowUnixSeconds, int utcOffsetSeconds) : now_(nowUnixSeconds) {
    SetUtcOffset(utcOffsetSeconds);
}

int FakeWallClock::UtcOffsetSecondsAt(std::int64_t unixSeconds) const { return offsetRule_(unixSeconds); }

void FakeWallClock::SetUtcOffset(int seconds) {
    offsetRule_ = [seconds](std::int64_t) { return seconds; };
}

void FakeWallClock::SetUtcOffsetRule(OffsetRule rule) {
    // Calling an empty std::function throws, and UtcOffsetSecondsAt calls the rule without a
    // check.
    assert(rule && "FakeWallClock needs an offset rule: use SetUtcOffset for a fixed zone");
    offsetRule_ = std::move(rule);
}

}  // namespace eng
