/*
 * Checks three decisions behind sending a batch again: how long to pause, what a Retry-After
 * header asks for, and whether an HTTP result means delivered, refused or try again. Each is a
 * function called with plain values, so even the random number is an argument and no server or
 * clock is needed. They fit together: a retry verdict calls for a pause, and the header's value
 * can lengthen it.
 */
#include "platform/analytics/RetryBackoff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/analytics/ReplyVerdict.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;
using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Failures count from 1, which gives the base step itself. unitRandom runs from 0 to 1 and moves
// the pause from half the step to the whole of it.
struct DelayCase {
    const char* name;
    int failures;
    double unitRandom;
    std::optional<seconds> retryAfter;
    milliseconds expected;
};

void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.name; }

class AnalyticsRetryDelay : public testing::TestWithParam<DelayCase> {};

// Steps of 1 s doubling to a 60 s cap; a service may ask for up to an hour.
TEST_P(AnalyticsRetryDelay, FallsBetweenHalfAndAllOfTheStep) {
    const wg::RetryBackoff policy{1s, 60s, 1h};
    const DelayCase& c = GetParam();

    // The third failure doubles 1 s twice to 4 s, and a random value of 0.5 takes three quarters
    // of it, 3000 ms. The seventh would reach 64 s, is held at 60 s and halves to 30 s.
    EXPECT_EQ(wg::RetryDelay(policy, c.failures, c.unitRandom, c.retryAfter), c.expected);
}

// At 0.999 the pause works out as 999.5 ms and is cut to 999. The service's wish acts as a lower
// limit: 1 s does not shorten the 8 s of a fifth failure. The last row would overflow 64 bits if
// turned into milliseconds, so the one hour cap has to apply before that conversion.
INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsRetryDelay,
                         testing::Values(DelayCase{"FirstFailureLowJitter", 1, 0.0, std::nullopt, 500ms},
                                         DelayCase{"FirstFailureHighJitter", 1, 0.999, std::nullopt, 999ms},
                                         DelayCase{"ThirdFailureDoublesTwice", 3, 0.5, std::nullopt, 3000ms},
                                         DelayCase{"StepStopsAtTheCap", 7, 0.0, std::nullopt, 30s},
                                         DelayCase{"ManyFailuresDoNotOverflow", 1000, 1.0, std::nullopt, 60s},
                                         DelayCase{"RetryAfterLongerThanTheStepWins", 1, 0.0, 30s, 30s},
                                         DelayCase{"RetryAfterShorterThanTheStepIsNotSooner", 5, 0.0, 1s, 8s},
                                         DelayCase{"RetryAfterBeyondItsCapIsCapped", 1, 0.0, seconds(86400 * 30), 1h},
                                         DelayCase{"RetryAfterTooLargeForMillisecondsIsCapped", 1, 0.0,
                                                   seconds(std::numeric_limits<std::int64_t>::max() / 10), 1h}),
                         test::kCaseName);

// An empty expectation means the header gives no usable wait, which differs from a wait of zero
// seconds.
struct RetryAfterCase {
    const char* name;
    const char* header;
    std::optional<seconds> expected;
};

void PrintTo(const RetryAfterCase& c, std::ostream* out) { *out << c.name; }

class AnalyticsRetryAfterHeader : public testing::TestWithParam<RetryAfterCase> {};

TEST_P(AnalyticsRetryAfterHeader, ReadsOnlyDelaySeconds) {
    EXPECT_EQ(wg::ParseRetryAfter(GetParam().header), GetParam().expected);
}

// Blanks around the digits are allowed. The date form that HTTP also permits is treated like a
// missing header, and a number too large for 64 bits is refused and not cut down to a limit.
INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsRetryAfterHeader,
                         testing::Values(RetryAfterCase{"Seconds", "120", 120s}, RetryAfterCase{"Padded", " 7\t", 7s},
                                         RetryAfterCase{"Zero", "0", 0s}, RetryAfterCase{"Missing", "", std::nullopt},
                                         RetryAfterCase{"HttpDate", "Wed, 21 Oct 2015 07:28:00 GMT", std::nullopt},
                                         RetryAfterCase{"Negative", "-5", std::nullopt},
                                         RetryAfterCase{"Fraction", "1.5", std::nullopt},
                                         RetryAfterCase{"BeyondRange", "99999999999999999999", std::nullopt}),
                         test::kCaseName);

// When completed is false no reply arrived, and the status of 0 is not an HTTP code.
struct VerdictCase {
    const char* name;
    bool completed;
    int status;
    wg::ReplyVerdict expected;
};

void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }

class AnalyticsReplyVerdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(AnalyticsReplyVerdict, DecidesTheBatchsFate) {
    wg::HttpResult result;
    result.completed = GetParam().completed;
    result.status = GetParam().status;

    EXPECT_EQ(wg::JudgeReply(result), GetParam().expected);
}

using wg::ReplyVerdict;
// Refused batches are given up, since the same request would meet the same answer, and 401 counts
// among them. 429 is the exception in the 4xx range because it asks for patience. A redirect
// confirms nothing, so the batch is kept for another attempt.
INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsReplyVerdict,
                         testing::Values(VerdictCase{"NoReply", false, 0, ReplyVerdict::Retry},
                                         VerdictCase{"Ok", true, 200, ReplyVerdict::Delivered},
                                         VerdictCase{"Accepted", true, 202, ReplyVerdict::Delivered},
                                         VerdictCase{"BadRequest", true, 400, ReplyVerdict::Rejected},
                                         VerdictCase{"Unauthorised", true, 401, ReplyVerdict::Rejected},
                                         VerdictCase{"TooManyRequests", true, 429, ReplyVerdict::Retry},
                                         VerdictCase{"ServerError", true, 500, ReplyVerdict::Retry},
                                         VerdictCase{"Unavailable", true, 503, ReplyVerdict::Retry},
                                         VerdictCase{"Redirect", true, 301, ReplyVerdict::Retry}),
                         test::kCaseName);

}  // namespace
