/*
 * Checks where text is split into lines, with fixed advances so that every expected break can be
 * worked out by hand. Break parses the text, measures each element, passes both arrays to the line
 * breaker and turns the returned spans back into strings. The table and the punctuation test
 * compare those strings; the last test compares the widths.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/text/GlyphMetrics.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;

// At font size 10 the fixed metrics make CJK characters 10 wide and the rest 5.
constexpr float kFontSize = 10.0f;

// Parallel arrays: widths[i] is the width the breaker reported for lines[i], not one measured
// again from the string.
struct Broken {
    std::vector<std::string> lines;
    std::vector<float> widths;
};

Broken Break(const std::string& text, float maxWidth) {
    const std::vector<eng::TextElement> elements = eng::ParseRichText(text);
    const eng::FixedAdvanceGlyphMetrics metrics;
    // One advance per element at the same index, newlines included; skipping an element here would
    // shift all later widths.
    std::vector<float> advances;
    for (const eng::TextElement& e : elements) {
        advances.push_back(e.isSprite() ? metrics.SpriteAdvance(e.sprite, kFontSize)
                                        : metrics.Advance(e.codePoint, kFontSize));
    }
    Broken out;
    for (const eng::LineSpan& span : eng::BreakLines(elements, advances, maxWidth)) {
        std::string line;
        // Spans are half-open, so an empty one yields an empty line, as between two newlines.
        for (std::size_t i = span.begin; i < span.end; ++i) {
            if (elements[i].isSprite()) {
                line += elements[i].sprite;
            } else {
                eng::AppendUtf8(elements[i].codePoint, line);
            }
        }
        out.lines.push_back(line);
        out.widths.push_back(span.width);
    }
    return out;
}

struct BreakCase {
    const char* name;
    friend void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    float maxWidth;
    std::vector<std::string> lines;
};

class LineBreaking : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, BreaksWhereAReaderExpects) {
    EXPECT_EQ(Break(GetParam().text, GetParam().maxWidth).lines, GetParam().lines);
}

// A maxWidth of 0 means no limit. In the comma row 荒原守 fills 30 and the comma may not start a
// line, so 守 moves down with it. In the digit row 得 (10) and the first digit (5) would fit in 15,
// yet the pair moves down whole. A width below one character still puts one on each line.
INSTANTIATE_TEST_SUITE_P(
    LineBreaker, LineBreaking,
    testing::Values(BreakCase{"CjkBreaksBetweenAnyTwo", "荒原守卫战士", 30, {"荒原守", "卫战士"}},
                    BreakCase{"NoLimitKeepsOneLine", "荒原守卫战士", 0, {"荒原守卫战士"}},
                    BreakCase{"CommaTakesCharacterBefore", "荒原守，卫士", 30, {"荒原", "守，卫", "士"}},
                    BreakCase{"OpeningQuoteStaysWithNext", "一二「三", 30, {"一二", "「三"}},
                    BreakCase{"LatinWordsStayWhole", "hold the line", 45, {"hold the ", "line"}},
                    BreakCase{"MixedBreaksAroundCjk", "Lv.10升级", 30, {"Lv.10", "升级"}},
                    BreakCase{"LatinAfterCjk", "获得coins", 30, {"获得", "coins"}},
                    BreakCase{"OverlongWordCutAtCharacter", "Wasteland", 20, {"Wast", "elan", "d"}},
                    BreakCase{"DigitImagesStayTogether", "得<sprite name=\"1\"><sprite name=\"2\">", 15, {"得", "12"}},
                    BreakCase{"SpacesHangAtLineEnd", "ab   cd", 10, {"ab   ", "cd"}},
                    BreakCase{"NewlineAlwaysBreaks", "荒原\n\n守卫", 0, {"荒原", "", "守卫"}},
                    BreakCase{"NarrowerThanOneCharacter", "荒原", 3, {"荒", "原"}},
                    BreakCase{"EmptyTextHasNoLine", "", 30, {}}),
    test::kCaseName);

TEST(LineBreaker, NoLineStartsWithClosingPunctuation) {
    // 一二三 already fills the 30, so the mark would come first on the next line unless 三 goes with
    // it.
    for (const std::string mark : {"，", "。", "！", "？", "」", "、", "；", "：", "）"}) {
        EXPECT_EQ(Break("一二三" + mark + "四", 30).lines, (std::vector<std::string>{"一二", "三" + mark + "四"}))
            << mark;
    }
}

TEST(LineBreaker, LineWidthLeavesOutHangingSpaces) {
    const Broken broken = Break("hold the line", 45);
    // "hold the " measures 45 with its last space; the reported width is 40, though the line keeps
    // that space.
    EXPECT_EQ(broken.widths, (std::vector<float>{40.0f, 20.0f}));
}

}  // namespace
