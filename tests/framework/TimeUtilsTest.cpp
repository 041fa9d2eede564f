/*
 * Checks the conversions between timestamps and calendar times, and the daily reset at 06:00 local
 * time. Each test installs a fake wall clock that supplies both the current time and the device's
 * UTC offset, so results do not depend on the machine running them.
 */
#include <gtest/gtest.h>

#include "framework/TimeUtils.h"
#include "support/ScopedFakeWallClock.h"

namespace {

using wg::DateTime;
namespace TimeUtils = wg::TimeUtils;

constexpr int kUtc8 = 8 * 3600;
// 2024-05-01 22:00:00 UTC, which is 2024-05-02 06:00:00 in UTC+8.
constexpr std::int64_t kSixAmInBeijing = 1714600800;

TEST(TimeUtils, NowComesFromTheInstalledClock) {
    testsupport::ScopedFakeWallClock clock(kSixAmInBeijing, kUtc8);
    clock->Advance(5);
    EXPECT_EQ(TimeUtils::GetNowTimestamp(), kSixAmInBeijing + 5);
}

TEST(TimeUtils, LocalDateTimeUsesTheDeviceZone) {
    testsupport::ScopedFakeWallClock clock(0, kUtc8);
    EXPECT_EQ(TimeUtils::TimeStampToLocalDateTime(kSixAmInBeijing), (DateTime{2024, 5, 2, 6, 0, 0}));
    EXPECT_EQ(TimeUtils::TimeStampToLocalDateTime(kSixAmInBeijing - 1), (DateTime{2024, 5, 2, 5, 59, 59}));
    EXPECT_EQ(TimeUtils::DateTimeToTimeStamp(DateTime{2024, 5, 2, 6, 0, 0}), kSixAmInBeijing);
}

TEST(TimeUtils, ExplicitOffsetIgnoresTheDeviceZone) {
    // The device is set to UTC-5, unlike both offsets passed below, so using the device zone by
    // mistake would give a different timestamp.
    testsupport::ScopedFakeWallClock clock(0, -5 * 3600);
    EXPECT_EQ(TimeUtils::DateTimeToTimeStamp(DateTime{2024, 5, 2, 6, 0, 0}, kUtc8), kSixAmInBeijing);
    EXPECT_EQ(TimeUtils::DateTimeToTimeStamp(DateTime{2024, 5, 1, 22, 0, 0}, 0), kSixAmInBeijing);
}

// A zone that moves its clocks forward at 02:00 local on 2024-03-10 (UTC-5 to
// UTC-4): that day's reset is 06:00 in the new offset, 10:00 UTC.
TEST(TimeUtils, NextDayResetFollowsAClockChange) {
    constexpr std::int64_t kChange = 1710054000;  // 2024-03-10 07:00 UTC
    testsupport::ScopedFakeWallClock clock(0);
    clock->SetUtcOffsetRule([](std::int64_t t) { return t < kChange ? -5 * 3600 : -4 * 3600; });
    // This is 12:00 UTC on March 9. Adding 24 hours to that day's reset at 11:00 UTC would land on
    // 11:00 UTC, an hour late.
    const std::int64_t claim = TimeUtils::DateTimeToTimeStamp(DateTime{2024, 3, 9, 7, 0, 0});
    EXPECT_EQ(TimeUtils::GetNextDayResetTime(claim), 1710064800);  // 2024-03-10 10:00 UTC
}

TEST(TimeUtils, NextDayResetIsTheFirstSixOClockAfterTheTime) {
    testsupport::ScopedFakeWallClock clock(0, kUtc8);
    EXPECT_EQ(TimeUtils::GetNextDayResetTime(kSixAmInBeijing - 1), kSixAmInBeijing);
    // A time exactly on the reset belongs to the new day, so the answer is a full 86400 seconds
    // later.
    EXPECT_EQ(TimeUtils::GetNextDayResetTime(kSixAmInBeijing), kSixAmInBeijing + 86400);
}

}  // namespace
