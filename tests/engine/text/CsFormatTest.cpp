/*
 * Runs the pattern formatter over two tables, one of patterns that must format and one of patterns
 * that must be refused, and reads the log in both. Every row becomes its own parameterised test,
 * whose body parses the pattern, formats the arguments and compares the text. A good row must
 * leave the log empty; a bad one must hand back its pattern unchanged and log the expected
 * message. The last test keeps one parsed pattern for two calls, where the table tests parse
 * afresh for each row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/CsFormat.h"
#include "support/CaseName.h"

namespace {

using eng::CsArg;
using eng::CsPattern;
using ::test::PrintTo;

struct FormatCase {
    const char* name;
    // Found by argument-dependent lookup, so gtest reports a row by its name and not as raw bytes.
    // Being a friend and no data member, it leaves the order of the brace initialisers alone.
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
    const char* pattern;
    std::vector<CsArg> args;
    const char* expected;
};

class CsFormatText : public testing::TestWithParam<FormatCase> {};

TEST_P(CsFormatText, FormatsLikeTheScreensExpect) {
    // Capture has to begin before the pattern is constructed, so that messages from parsing and
    // from formatting both count.
    eng::LogCapture log;
    EXPECT_EQ(CsPattern(GetParam().pattern).Format(GetParam().args), GetParam().expected);
    EXPECT_TRUE(log.Records().empty());
}

// Its magnitude does not fit in an int64, so a formatter that negates the value before taking its
// digits would overflow.
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    CsFormat, CsFormatText,
    testing::Values(FormatCase{"Progress", "{0}/{1}", {3, 10}, "3/10"},
                    FormatCase{"Clock", "{0}:{1:D2}", {5, 7}, "5:07"},
                    FormatCase{"ZeroPaddingAfterSign", "{0:D3}", {-5}, "-005"},
                    FormatCase{"PaddingNeverCuts", "{0:D2}", {123}, "123"},
                    FormatCase{"SmallestInt64", "{0:D}", {kInt64Min}, "-9223372036854775808"},
                    FormatCase{"FixedRoundsDesignerValueUp", "{0:F1}", {2.35f}, "2.4"},
                    FormatCase{"FixedMidpointAwayFromZero", "{0:F1}", {-2.25f}, "-2.3"},
                    FormatCase{"FixedOnDoubleSum", "{0:F2}", {0.1 + 0.2}, "0.30"},
                    FormatCase{"FixedCarriesIntoIntegerPart", "{0:F1}", {9.96f}, "10.0"},
                    FormatCase{"FixedDefaultsToTwoDecimals", "{0:F}", {1.5f}, "1.50"},
                    FormatCase{"FixedOfInteger", "{0:f1}", {5}, "5.0"},
                    FormatCase{"FixedTinyRoundsToZero", "{0:F2}", {0.004f}, "0.00"},
                    FormatCase{"NegativeRoundingToZeroHasNoSign", "{0:F0}", {-0.4f}, "0"},
                    FormatCase{"Percent", "{0:P1}", {0.1234f}, "12.3%"},
                    FormatCase{"PercentOfInteger", "{0:P0}", {1}, "100%"},
                    FormatCase{"PercentDefaultDecimals", "{0:p}", {0.5}, "50.00%"},
                    FormatCase{"NumberGroupsThousands", "{0:N0}", {1234567}, "1,234,567"},
                    FormatCase{"NumberWithDecimals", "{0:N1}", {-1234.56}, "-1,234.6"},
                    FormatCase{"GeneralFloat", "{0} {1} {2}", {1.5f, 1.0f / 3.0f, 100.0f}, "1.5 0.3333333 100"},
                    FormatCase{"NotANumber", "{0:F1}", {std::numeric_limits<float>::quiet_NaN()}, "NaN"},
                    FormatCase{"TextIgnoresSpecifier", "{0}:{1:D2}", {"关卡", "七"}, "关卡:七"},
                    FormatCase{"LiteralBraces", "{{{0}}}", {7}, "{7}"},
                    FormatCase{"ReorderedAndRepeated", "{1}{0}{1}", {"a", "b"}, "bab"},
                    FormatCase{"NoPlaceholders", "第一章", {}, "第一章"}),
    test::kCaseName);

struct BadCase {
    const char* name;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
    const char* pattern;
    std::vector<CsArg> args;
    // Matched as a substring: some rows give the whole message, others just the reason. Positions
    // count from zero, so the } in "a}b" is at 1, and an unclosed "{0" is reported at 2, the end
    // of the text.
    const char* logged;
};

class CsFormatBad : public testing::TestWithParam<BadCase> {};

TEST_P(CsFormatBad, LogsAndShowsThePatternUnchanged) {
    eng::LogCapture log;
    EXPECT_EQ(CsPattern(GetParam().pattern).Format(GetParam().args), GetParam().pattern);
    EXPECT_TRUE(log.Contains(GetParam().logged)) << testing::PrintToString(log.Messages());
}

// The last two rows depend on the arguments, which the constructor never sees, so just Format can
// reject them. "{0}/{1}" with one value lacks argument 1, counted from zero.
INSTANTIATE_TEST_SUITE_P(
    CsFormat, CsFormatBad,
    testing::Values(BadCase{"UnclosedPlaceholder", "{0", {1}, "格式字符串无效（缺少 }，位置 2）: {0"},
                    BadCase{"LoneClosingBrace", "a}b", {}, "格式字符串无效（多余的 }，位置 1）: a}b"},
                    BadCase{"PlaceholderWithoutIndex", "{a}", {1}, "格式字符串无效（缺少参数序号，位置 1）: {a}"},
                    BadCase{"HugeIndex", "{12345}", {1}, "格式字符串无效（参数序号过大，位置 4）: {12345}"},
                    BadCase{"HexSpecifier", "{0:X2}", {1}, "格式字符串无效（不支持的格式说明符，位置 3）: {0:X2}"},
                    BadCase{"CustomPattern", "{0:0.00}", {1}, "不支持的格式说明符"},
                    BadCase{"PrecisionOver99", "{0:D100}", {1}, "不支持的格式说明符"},
                    BadCase{"Alignment", "{0,5}", {1}, "格式字符串无效（不支持对齐宽度，位置 2）: {0,5}"},
                    BadCase{"MissingArgument", "{0}/{1}", {3}, "格式参数不足（需要第 1 个，只有 1 个）: {0}/{1}"},
                    BadCase{"IntegerSpecifierOnFraction", "{0:D2}", {1.5f}, "格式说明符不适用于第 0 个参数: {0:D2}"}),
    test::kCaseName);

TEST(CsFormat, PatternBuiltOnceFormatsManyTimes) {
    // Being const, the pattern must format through a const call operator, and the second call must
    // carry nothing over from the first.
    const CsPattern clock("{0:D2}:{1:D2}");
    EXPECT_TRUE(clock.valid());
    EXPECT_EQ(clock(1, 5), "01:05");
    EXPECT_EQ(clock(12, 30), "12:30");
    EXPECT_EQ(eng::CsFormat("{0}级", 3), "3级");
}

}  // namespace
