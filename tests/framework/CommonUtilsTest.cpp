/*
 * Pins down the free helpers that order ids and numbers, wrap characters in sprite tags and pick a
 * screen capture's size. Id ordering and capture sizes run as tables of named cases; the tag tests
 * compare exact strings and also parse the output back as rich text. The helpers take plain values
 * and need no scene or runtime.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/RichText.h"
#include "framework/CommonUtils.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;
using namespace wg::CommonUtils;

struct SortIdCase {
    const char* name;
    friend void PrintTo(const SortIdCase& c, std::ostream* os) { *os << c.name; }
    const char* a;
    const char* b;
    // Exact result of SortId(a, b), not just its sign: -1, 0 or 1.
    int expected;
};

class SortIdOrder : public testing::TestWithParam<SortIdCase> {};

TEST_P(SortIdOrder, ComparesIds) {
    EXPECT_EQ(SortId(GetParam().a, GetParam().b), GetParam().expected);
    // Swapping the arguments must negate the result, which a sort needs for a consistent order.
    EXPECT_EQ(SortId(GetParam().b, GetParam().a), -GetParam().expected);
}

// Whole numbers compare by value, so 10 follows 9, and the 30-digit pair rules out parsing into a
// 64-bit integer. Numbers come before text; an empty id or one with a space counts as text. Text
// compares by character, so hero_10 precedes hero_9 because 1 sorts before 9.
INSTANTIATE_TEST_SUITE_P(
    CommonUtils, SortIdOrder,
    testing::Values(SortIdCase{"NumericNotTextOrder", "10", "9", 1}, SortIdCase{"EqualIds", "1001", "1001", 0},
                    SortIdCase{"LeadingZerosKeepTheValue", "007", "7", 0},
                    SortIdCase{"NegativeBeforePositive", "-5", "3", -1},
                    SortIdCase{"LargerNegativeFirst", "-10", "-9", -1}, SortIdCase{"MinusZeroIsZero", "-0", "0", 0},
                    SortIdCase{"LongerThan64BitsByValue", "123456789012345678901234567890",
                               "123456789012345678901234567889", 1},
                    SortIdCase{"NumericBeforeText", "99", "boss", -1}, SortIdCase{"EmptyIsText", "", "1", 1},
                    SortIdCase{"SpacesMakeItText", " 1", "2", 1}, SortIdCase{"TextByText", "hero_10", "hero_9", -1}),
    test::kCaseName);

TEST(CommonUtils, SortNumberOrdersIntsAndFloats) {
    EXPECT_EQ(SortNumber(1, 2), -1);
    EXPECT_EQ(SortNumber(2, 2), 0);
    EXPECT_EQ(SortNumber(3, 2), 1);
    EXPECT_EQ(SortNumber(0.5f, 0.25f), 1);
    EXPECT_EQ(SortNumber(-0.5f, 0.25f), -1);
    EXPECT_EQ(SortNumber(0.25f, 0.25f), 0);
}

TEST(CommonUtils, SpriteTextTagsEachCharacter) {
    EXPECT_EQ(GetSpriteTextStr("+12"), R"(<sprite name="+"><sprite name="1"><sprite name="2">)");
    EXPECT_EQ(GetSpriteTextStrWithTint("-3"), R"(<sprite name="-" tint=1><sprite name="3" tint=1>)");
    EXPECT_EQ(GetSpriteTextStr(""), "");
}

TEST(CommonUtils, SpriteTextKeepsMultiByteCharactersWhole) {
    // The last character takes three bytes in UTF-8; splitting by byte would give three broken
    // tags.
    EXPECT_EQ(GetSpriteTextStr("5万"), R"(<sprite name="5"><sprite name="万">)");
}

TEST(CommonUtils, SpriteTextReadsBackAsOneImagePerCharacter) {
    const std::vector<eng::TextElement> elements =
        eng::ParseRichText(GetSpriteTextStrWithTint("-3.5万") + GetSpriteTextStr("%"));
    // The flag follows the tint: true for the five characters from the tinting helper, false for
    // the percent sign from the plain one.
    const std::vector<eng::TextElement> expected{{0, "-", true}, {0, "3", true},  {0, ".", true},
                                                 {0, "5", true}, {0, "万", true}, {0, "%", false}};
    EXPECT_EQ(elements, expected);
}

struct CaptureSizeCase {
    const char* name;
    friend void PrintTo(const CaptureSizeCase& c, std::ostream* os) { *os << c.name; }
    int width;
    int height;
    RenderTextureSize expected;
};

class CaptureSize : public testing::TestWithParam<CaptureSizeCase> {};

TEST_P(CaptureSize, FitsTheNarrowerSideToTheReference) {
    EXPECT_EQ(GetScreenRenderTextureWidthHeight(GetParam().width, GetParam().height), GetParam().expected);
}

// The side that is narrower relative to 720 by 1280 is fitted and the other scaled, rounding up:
// 2532 * 720 / 1170 = 1558.2 becomes 1559, and 2001 * 1280 / 1000 = 2561.3 becomes 2562.
INSTANTIATE_TEST_SUITE_P(CommonUtils, CaptureSize,
                         testing::Values(CaptureSizeCase{"ReferenceShape", 1080, 1920, {720, 1280}},
                                         CaptureSizeCase{"TallPhoneKeepsWidth", 1080, 2340, {720, 1560}},
                                         CaptureSizeCase{"TallerRoundsUp", 1170, 2532, {720, 1559}},
                                         CaptureSizeCase{"WideScreenKeepsHeight", 1536, 2048, {960, 1280}},
                                         CaptureSizeCase{"LandscapeRoundsUp", 2001, 1000, {2562, 1280}}),
                         test::kCaseName);

TEST(CommonUtils, ScreenWithoutAreaLogsAndUsesTheReferenceSize) {
    eng::LogCapture log;
    // A zero side leaves no ratio to scale by, so the reference size comes back and the log names
    // the rejected size.
    EXPECT_EQ(GetScreenRenderTextureWidthHeight(0, 1920), (RenderTextureSize{720, 1280}));
    EXPECT_TRUE(log.Contains("屏幕尺寸无效，截屏使用参考尺寸: 0x1920"));
}

}  // namespace
