/*
 * Runs the spawn id range parser over a table of texts and checks the result together with the
 * log: a good text gives its range silently, a bad one gives nullopt and a single message that
 * quotes the label and the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/SpawnIdRange.h"
#include "engine/core/Log.h"
#include "support/CaseName.h"

namespace wg {
namespace {

using ::test::PrintTo;

struct RangeCase {
    const char* name;
    const char* text;
    // Nullopt marks a text that must be rejected and logged.
    std::optional<SpawnIdRange> expected;
};

class SpawnIdRangeParse : public testing::TestWithParam<RangeCase> {};

TEST_P(SpawnIdRangeParse, ReadsWellFormedTextsAndReportsTheRest) {
    eng::LogCapture log;
    EXPECT_EQ(ParseSpawnIdRange(GetParam().text, "7"), GetParam().expected);
    if (GetParam().expected) {
        EXPECT_TRUE(log.Messages().empty());
    } else {
        EXPECT_EQ(log.Messages(),
                  std::vector<std::string>{"刷怪范围格式错误 7: \"" + std::string(GetParam().text) + "\""});
    }
}

// A range may hold a single id, as in 5-5. Reversed ends, spaces, signs and numbers too large for
// an int are rejected, not repaired.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnIdRangeParse,
    testing::Values(RangeCase{"Span", "1-20", SpawnIdRange{1, 20}}, RangeCase{"OneId", "5-5", SpawnIdRange{5, 5}},
                    RangeCase{"Empty", "", std::nullopt}, RangeCase{"NoDash", "12", std::nullopt},
                    RangeCase{"MissingEnd", "1-", std::nullopt}, RangeCase{"MissingStart", "-5", std::nullopt},
                    RangeCase{"NotNumbers", "a-b", std::nullopt}, RangeCase{"ThreeParts", "1-2-3", std::nullopt},
                    RangeCase{"Spaces", "1 - 2", std::nullopt}, RangeCase{"Signed", "+1-2", std::nullopt},
                    RangeCase{"Reversed", "20-1", std::nullopt}, RangeCase{"TooLarge", "1-99999999999", std::nullopt}),
    test::kCaseName);

}  // namespace
}  // namespace wg
