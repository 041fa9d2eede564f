#pragma once
// A calendar date and wall time without a time zone, and its conversion to and
// from seconds since 1970-01-01 00:00 when read as UTC (proleptic Gregorian).
#include <cstdint>

namespace eng {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    constexpr bool operator==(const DateTime&) const = default;

    // The fields read as a UTC date-time; they must be in their normal ranges.
    std::int64_t ToEpochSeconds() const;
    static DateTime FromEpochSeconds(std::int64_t seconds);
};

}  // namespace eng
