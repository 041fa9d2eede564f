/*
 * Tests a counter that is valid for one game day: when its stored time belongs to an earlier day,
 * what its own check clears and how its sum is capped. The day tests install a fake wall clock
 * with a chosen offset from UTC, fill a counter and compare it with the clock's current time. The
 * clock must be in place before the counter is used, because local dates and the counter's own
 * check depend on it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "meta/TimeCount.h"
#include "support/CaseName.h"
#include "support/ScopedFakeWallClock.h"

namespace {

using ::test::PrintTo;
using wg::DateTime;
using wg::TimeCount;

// Offsets are in seconds east of UTC, so zones to the west are negative.
constexpr int kUtc8 = 8 * 3600;
constexpr int kUtcMinus5 = -5 * 3600;

struct DayCase {
    const char* name;
    int utcOffset;
    std::optional<DateTime> lastClaimLocal;  // none: a cleared counter
    DateTime nowLocal;
    bool newDay;
};

class TimeCountDayTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(TimeCountDayTest, NewGameDayStartsAtSixInTheMorningLocalTime) {
    const auto& c = GetParam();
    testsupport::ScopedFakeWallClock clock(0, c.utcOffset);
    TimeCount counter;
    // A case with no last claim leaves the counter as built, which must read as old.
    if (c.lastClaimLocal) counter.AddCount(*c.lastClaimLocal, 1);
    clock->SetNowLocal(c.nowLocal);
    EXPECT_EQ(counter.IsPassNextDay(clock->NowUnixSeconds()), c.newDay);
}

// 05:59 and 06:01 of one date fall into two game days, while 06:01 and 05:59 of the next date
// share one. Unlike the daily task reset, a time stored at 05:00 is already old at 06:00 of the
// same date. In LocalTimeNotUtc the times are 10:59 and 11:01 UTC, both past six, so a check that
// used UTC would miss the new day.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeCountDayTest,
    ::testing::Values(
        DayCase{"ClaimsAt0559And0601OfOneDateAreTwoDays", kUtc8, DateTime{2024, 5, 2, 5, 59, 0},
                DateTime{2024, 5, 2, 6, 1, 0}, true},
        DayCase{"ClaimsAt0601And0559OfTheNextDateAreOneDay", kUtc8, DateTime{2024, 5, 2, 6, 1, 0},
                DateTime{2024, 5, 3, 5, 59, 0}, false},
        DayCase{"ResetAt0500OnDayDEndsAt0600OfDayD", kUtc8, DateTime{2024, 5, 2, 5, 0, 0},
                DateTime{2024, 5, 2, 6, 0, 0}, true},
        DayCase{"ResetAt0500OnDayDStillCountsAt0559", kUtc8, DateTime{2024, 5, 2, 5, 0, 0},
                DateTime{2024, 5, 2, 5, 59, 59}, false},
        DayCase{"YesterdaySevenAmIsOldFrom0600Today", kUtc8, DateTime{2024, 5, 1, 7, 0, 0},
                DateTime{2024, 5, 2, 6, 0, 1}, true},
        DayCase{"YesterdaySevenAmStillCountsAt0559Today", kUtc8, DateTime{2024, 5, 1, 7, 0, 0},
                DateTime{2024, 5, 2, 5, 59, 59}, false},
        DayCase{"ADaySkipped", kUtc8, DateTime{2024, 5, 1, 7, 0, 0}, DateTime{2024, 5, 3, 12, 0, 0}, true},
        DayCase{"ClockMovedBackwardsKeepsTheCount", kUtc8, DateTime{2024, 5, 3, 7, 0, 0}, DateTime{2024, 5, 2, 7, 0, 0},
                false},
        DayCase{"AcrossTheYearEnd", kUtc8, DateTime{2024, 12, 31, 23, 0, 0}, DateTime{2025, 1, 1, 6, 0, 0}, true},
        DayCase{"AcrossTheYearEndBeforeSix", kUtc8, DateTime{2024, 12, 31, 23, 0, 0}, DateTime{2025, 1, 1, 5, 59, 59},
                false},
        DayCase{"LocalTimeNotUtc", kUtcMinus5, DateTime{2024, 5, 2, 5, 59, 0}, DateTime{2024, 5, 2, 6, 1, 0}, true},
        DayCase{"ClearedCounterIsAlwaysOld", kUtc8, std::nullopt, DateTime{2024, 5, 2, 6, 1, 0}, true}),
    test::kCaseName);

// Hostile saved times must neither overflow nor keep a counter forever.
TEST(TimeCount, AbsurdTimesAreReadWithoutOverflow) {
    testsupport::ScopedFakeWallClock clock(1714600800, kUtc8);
    // Subtracting this smallest value from the current time does not fit into 64 bits, so a plain
    // difference would overflow.
    TimeCount beforeEpoch{std::numeric_limits<std::int64_t>::min(), 3};
    EXPECT_TRUE(beforeEpoch.IsPassNextDay(clock->NowUnixSeconds()));
    TimeCount farFuture{std::numeric_limits<std::int64_t>::max(), 3};
    EXPECT_FALSE(farFuture.IsPassNextDay(clock->NowUnixSeconds()));
}

// At 07:00 the fresh count of 2 survives the check; at exactly 06:00 of the next date the check
// clears the time along with the count.
TEST(TimeCount, CheckClearsAnOldCountAndKeepsTodays) {
    testsupport::ScopedFakeWallClock clock(0, kUtc8);
    clock->SetNowLocal(DateTime{2024, 5, 2, 7, 0, 0});
    TimeCount counter;
    counter.AddCount(clock->NowUnixSeconds(), 2);
    counter.CheckNowPassNextDay();
    EXPECT_EQ(counter.count, 2);
    clock->SetNowLocal(DateTime{2024, 5, 3, 6, 0, 0});
    counter.CheckNowPassNextDay();
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(counter.time, 0);
}

TEST(TimeCount, CountSaturates) {
    // One below the largest int, so adding 5 would overflow; the sum has to stop at the maximum.
    TimeCount counter{0, std::numeric_limits<int>::max() - 1};
    counter.AddCount(std::int64_t{100}, 5);
    EXPECT_EQ(counter.count, std::numeric_limits<int>::max());
}

}  // namespace
