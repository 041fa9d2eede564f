/*
 * Checks conversion between instants and local time on the system clock and on a scripted fake,
 * and how the current clock is swapped. The zone tests change the TZ variable and the last test
 * changes the installed clock; both are shared by the whole process, so each is put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/time/FakeWallClock.h"
#include "engine/time/SystemWallClock.h"

namespace {

using eng::DateTime;

// Goes through DateTime alone, so the expected instants do not depend on the TZ rule being tested.
std::int64_t Utc(int year, int month, int day, int hour, int minute, int second) {
    return DateTime{year, month, day, hour, minute, second}.ToEpochSeconds();
}

// Runs the system clock under a POSIX TZ rule and restores the process zone after.
class SystemWallClockInZone : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, since a later setenv may invalidate the pointer from getenv. An
        // empty optional records that TZ was not set.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void UseZone(const char* rule) {
        setenv("TZ", rule, 1);
        // Makes the C library read TZ again; localtime_r is not required to do so itself.
        tzset();
    }

    eng::SystemWallClock clock_;

private:
    std::optional<std::string> saved_;
};

TEST_F(SystemWallClockInZone, ChinaStandardTimeIsEightHoursEast) {
    // POSIX offsets count westwards, so CST-8 is UTC+8: 22:00 UTC is 06:00 the next day.
    UseZone("CST-8");
    const std::int64_t instant = Utc(2024, 5, 1, 22, 0, 0);

    EXPECT_EQ(clock_.UtcOffsetSecondsAt(instant), 8 * 3600);
    EXPECT_EQ(clock_.ToLocal(instant), (DateTime{2024, 5, 2, 6, 0, 0}));
    EXPECT_EQ(clock_.FromLocal(DateTime{2024, 5, 2, 6, 0, 0}), instant);
}

TEST_F(SystemWallClockInZone, DaylightSavingChangesTheOffsetWithTheSeason) {
    // Daylight time runs from the second Sunday of March to the first Sunday of November.
    UseZone("EST5EDT,M3.2.0,M11.1.0");

    EXPECT_EQ(clock_.UtcOffsetSecondsAt(Utc(2024, 1, 15, 12, 0, 0)), -5 * 3600);
    EXPECT_EQ(clock_.UtcOffsetSecondsAt(Utc(2024, 7, 15, 12, 0, 0)), -4 * 3600);
    EXPECT_EQ(clock_.FromLocal(DateTime{2024, 7, 15, 6, 0, 0}), Utc(2024, 7, 15, 10, 0, 0));
}

TEST(SystemWallClock, NowIsTheCurrentUnixTime) {
    const eng::SystemWallClock clock;
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    const std::int64_t now = clock.NowUnixSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 2);
}

// A zone that moves from UTC+1 to UTC+2 at 2024-03-31 01:00 UTC, skipping local 02:00-03:00.
int SpringForwardOffset(std::int64_t unixSeconds) { return unixSeconds < Utc(2024, 3, 31, 1, 0, 0) ? 3600 : 7200; }

TEST(FakeWallClock, LocalTimeFollowsAScriptedOffsetChange) {
    eng::FakeWallClock clock;
    // FromLocal must pick the offset in force at the local time given: 06:00 is 04:00 UTC on the
    // 31st but 05:00 UTC on the 30th.
    clock.SetUtcOffsetRule(SpringForwardOffset);

    EXPECT_EQ(clock.ToLocal(Utc(2024, 3, 31, 0, 59, 59)), (DateTime{2024, 3, 31, 1, 59, 59}));
    EXPECT_EQ(clock.ToLocal(Utc(2024, 3, 31, 1, 0, 0)), (DateTime{2024, 3, 31, 3, 0, 0}));
    EXPECT_EQ(clock.FromLocal(DateTime{2024, 3, 31, 6, 0, 0}), Utc(2024, 3, 31, 4, 0, 0));
    EXPECT_EQ(clock.FromLocal(DateTime{2024, 3, 30, 6, 0, 0}), Utc(2024, 3, 30, 5, 0, 0));
}

TEST(FakeWallClock, SetNowLocalAndAdvanceMoveTheClock) {
    eng::FakeWallClock clock(0, 8 * 3600);
    clock.SetNowLocal(DateTime{2024, 5, 2, 5, 59, 59});
    clock.Advance(1);

    EXPECT_EQ(clock.ToLocal(clock.NowUnixSeconds()), (DateTime{2024, 5, 2, 6, 0, 0}));
}

TEST(WallClock, InstalledClockServesCurrentUntilReplaced) {
    auto fake = std::make_shared<eng::FakeWallClock>(12345);
    // Install returns the clock it replaces, kept here to be put back at the end. The checks are
    // EXPECT, not ASSERT, so a failed one still reaches that restore.
    const std::shared_ptr<eng::WallClock> previous = eng::WallClock::Install(fake);

    EXPECT_EQ(eng::WallClock::Current().NowUnixSeconds(), 12345);
    // Installing null brings back a system clock, so Current still has one to return.
    eng::WallClock::Install(nullptr);
    EXPECT_NE(dynamic_cast<eng::SystemWallClock*>(&eng::WallClock::Current()), nullptr);

    eng::WallClock::Install(previous);
}

}  // namespace
