/*
 * Checks durations shown as clock text and single values formatted by a specifier. Each duration
 * row goes through both the minutes and the hours form, so the two must agree on sign and
 * rounding. The later tests also read the log, which must be empty for good specifiers.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/CsValueFormat.h"
#include "engine/text/TimeSpanFormat.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;

struct SpanCase {
    const char* name;
    friend void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }
    double seconds;
    const char* minutesSeconds;
    const char* hoursMinutesSeconds;
};

class TimeSpanText : public testing::TestWithParam<SpanCase> {};

TEST_P(TimeSpanText, ReadsAsTheClockShowsIt) {
    EXPECT_EQ(eng::FormatMinutesSeconds(GetParam().seconds), GetParam().minutesSeconds);
    EXPECT_EQ(eng::FormatHoursMinutesSeconds(GetParam().seconds), GetParam().hoursMinutesSeconds);
}

// The leading field is neither padded nor wrapped: 90061 is 1501 * 60 + 1, giving 1501:01, and 25
// * 3600 + 61, giving 25:01:01. Fractions are cut before the sign is chosen, so -0.5 becomes a
// plain 0:00, while -65 carries one minus in front.
INSTANTIATE_TEST_SUITE_P(TimeSpanFormat, TimeSpanText,
                         testing::Values(SpanCase{"Zero", 0, "0:00", "0:00:00"},
                                         SpanCase{"LastSecondOfMinute", 59, "0:59", "0:00:59"},
                                         SpanCase{"OneMinute", 60, "1:00", "0:01:00"},
                                         SpanCase{"LastSecondOfHour", 3599, "59:59", "0:59:59"},
                                         SpanCase{"OneHourCountsOnInMinutes", 3600, "60:00", "1:00:00"},
                                         SpanCase{"OverADay", 90061, "1501:01", "25:01:01"},
                                         SpanCase{"FractionCutTowardsZero", 59.9, "0:59", "0:00:59"},
                                         SpanCase{"Negative", -65, "-1:05", "-0:01:05"},
                                         SpanCase{"NegativeUnderASecondIsZero", -0.5, "0:00", "0:00:00"}),
                         test::kCaseName);

TEST(CsToString, FormatsOneValueWithItsSpecifier) {
    eng::LogCapture log;
    EXPECT_EQ(eng::CsToString(2.35f, "F1"), "2.4");
    EXPECT_EQ(eng::CsToString(0.1234f, "P1"), "12.3%");
    EXPECT_EQ(eng::CsToString(7, "D2"), "07");
    EXPECT_TRUE(log.Records().empty());
}

TEST(CsToString, BadSpecifierLogsAndShowsTheValue) {
    eng::LogCapture log;
    EXPECT_EQ(eng::CsToString(1.5f, "X1"), "1.5");
    EXPECT_EQ(eng::CsToString(1.5f, "D2"), "1.5");
    // X1 is no supported specifier and D2 does not apply to a fraction; both fall back to the
    // plain value and share this message.
    EXPECT_EQ(log.Count("格式说明符无效或不适用"), 2);
}

}  // namespace
