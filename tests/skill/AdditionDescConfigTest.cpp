/*
 * Checks how an addition's amount is written into its description. The parameterized suite calls
 * the static formatter directly with one format and amount per case, while the last test goes
 * through a filled config and AdditionCount::GetDesc.
 */
#include <gtest/gtest.h>

#include "skill/AdditionDescConfig.h"
#include "support/CaseName.h"
#include "types/AdditionCount.h"

namespace wg {
namespace {

using ::test::PrintTo;

struct FormatCase {
    const char* name;
    const char* format;
    float count;
    const char* expected;
};

class AdditionDescFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(AdditionDescFormat, PutsTheAmountWhereTheFormatSays) {
    EXPECT_EQ(AdditionDescConfig::FormatDesc(GetParam().format, GetParam().count), GetParam().expected);
}

// Whole amounts lose their decimals and a negative one brings its own minus sign. Each {0} is
// replaced, while other braces, even an unclosed one, come through unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, AdditionDescFormat,
                         testing::Values(FormatCase{"Fraction", "攻击力倍率+{0}", 0.1f, "攻击力倍率+0.1"},
                                         FormatCase{"WholeNumber", "弹道数量+{0}", 1.0f, "弹道数量+1"},
                                         FormatCase{"Negative", "冷却时间{0}秒", -0.5f, "冷却时间-0.5秒"},
                                         FormatCase{"Twice", "{0}/{0}", 2.0f, "2/2"},
                                         FormatCase{"NoArgument", "复活", 1.0f, "复活"},
                                         FormatCase{"OtherBracesKept", "{1}+{0}", 3.0f, "{1}+3"},
                                         FormatCase{"LoneBrace", "攻击{", 3.0f, "攻击{"}),
                         test::kCaseName);

TEST(AdditionDesc, TypeWithoutFormatDescribesAsEmpty) {
    AdditionDescConfig descs;
    descs.typeDescList = {{AdditionType::AtkUp, "攻击力+{0}"}};
    descs.InitDescMap();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((AdditionCount{0, AdditionType::AtkUp, 5.0f}.GetDesc(descs)), "攻击力+5");
    EXPECT_EQ((AdditionCount{0, AdditionType::CDDec, 1.0f}.GetDesc(descs)), "");
}

}  // namespace
}  // namespace wg
