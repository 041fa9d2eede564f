/*
 * Checks that calendar fields and Unix seconds convert into each other, each row being tested in
 * both directions.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/time/DateTime.h"
#include "support/CaseName.h"

namespace {

using eng::DateTime;
using ::test::PrintTo;

struct CivilCase {
    const char* name;
    friend void PrintTo(const CivilCase& c, std::ostream* os) { *os << c.name; }
    DateTime date;
    std::int64_t epochSeconds;
};

class DateTimeCivil : public testing::TestWithParam<CivilCase> {};

TEST_P(DateTimeCivil, ConvertsBothWays) {
    EXPECT_EQ(GetParam().date.ToEpochSeconds(), GetParam().epochSeconds);
    EXPECT_EQ(DateTime::FromEpochSeconds(GetParam().epochSeconds), GetParam().date);
}

// Second -1 belongs to day -1 at 23:59:59, so the split into days must round down, not towards
// zero. The year 2000 divides by 400 and has a leap day. 2240611199 exceeds a signed 32-bit count.
INSTANTIATE_TEST_SUITE_P(DateTime, DateTimeCivil,
                         testing::Values(CivilCase{"Epoch", {1970, 1, 1, 0, 0, 0}, 0},
                                         CivilCase{"LastSecondBeforeEpoch", {1969, 12, 31, 23, 59, 59}, -1},
                                         CivilCase{"LeapDay", {2024, 2, 29, 6, 0, 0}, 1709186400},
                                         CivilCase{"DayAfterCenturyLeapDay", {2000, 3, 1, 0, 0, 0}, 951868800},
                                         CivilCase{"Past2038", {2040, 12, 31, 23, 59, 59}, 2240611199}),
                         test::kCaseName);

}  // namespace
