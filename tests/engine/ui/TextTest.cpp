#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/CaseName.h"

namespace {

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* name;
    const char* text;
    float maxWidth;  // at font size 20: a CJK character is 20 wide, a Latin one 10
    Lines expected;
};

class TextWrap : public uitest::UiTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrap, LinesBreakAtTheCharacterThatDoesNotFit) {
    auto& text = Box("Label", {0, 0, 10, 10}).gameObject().AddComponent<eng::ui::Text>();
    text.SetFontSize(20);
    text.SetWrap(true);
    text.SetText(GetParam().text);
    // The width passed in decides the breaks; the label's own box is just 10 wide and plays no
    // part.
    EXPECT_EQ(text.Lines(GetParam().maxWidth), GetParam().expected);
}

// In the closing punctuation case 金币不足 fills the 80 exactly, but the comma may not start a line,
// so 足 moves down with it. A run of such marks pulls down the character before the whole run. 好，
// at width 20 is the exception: giving up 好 would leave an empty line, so the comma stands alone.
// LatinWordMovesDownWhole has room for "go" after 获得, yet the word stays in one piece.
INSTANTIATE_TEST_SUITE_P(
    Table, TextWrap,
    ::testing::Values(WrapCase{"FitsOnOneLine", "获得金币", 100, {"获得金币"}},
                      WrapCase{"BreaksBetweenCjkCharacters", "获得金币x500", 60, {"获得金", "币x500"}},
                      WrapCase{"ExplicitNewlineAlwaysBreaks", "第一行\n第二行", 200, {"第一行", "第二行"}},
                      WrapCase{"ClosingPunctuationTakesTheCharacterBeforeDown",
                               "金币不足，请观看广告",
                               80,
                               {"金币不", "足，请观", "看广告"}},
                      WrapCase{"RunOfPunctuationMovesDownTogether", "好吗？！", 60, {"好", "吗？！"}},
                      WrapCase{"SingleCharacterLineCannotGiveItsCharacterUp", "好，", 20, {"好", "，"}},
                      WrapCase{"BoxNarrowerThanACharacterStillShowsEachOne", "金币", 5, {"金", "币"}},
                      WrapCase{"LatinWordMovesDownWhole", "获得gold", 60, {"获得", "gold"}},
                      WrapCase{"NoLimitMeansOneLine", "获得金币x500", 0, {"获得金币x500"}}),
    test::kCaseName);

class Texts : public uitest::UiTest {};

TEST_F(Texts, TextWithoutWrapIgnoresTheWidth) {
    auto& text = Box("Label", {0, 0, 10, 10}).gameObject().AddComponent<eng::ui::Text>();
    text.SetFontSize(20);
    text.SetText("获得金币x500");
    EXPECT_EQ(text.Lines(40), (Lines{"获得金币x500"}));
    // Four CJK characters at 20 and four Latin ones at 10 make 120, three times the width offered.
    EXPECT_EQ(text.PreferredSize(40), (eng::Vec2{4 * 20 + 4 * 10, 24}));
}

// The window backend's font: every character as wide as the font size, lines 1.5 apart.
class MonospaceMetrics : public eng::IGlyphMetrics {
public:
    // Ignores the character, so Latin text gets twice its built-in width and the tests can tell
    // the two metrics apart.
    float Advance(char32_t, float fontSize) const override { return fontSize; }
    float LineHeight(float fontSize) const override { return fontSize * 1.5f; }
};

TEST_F(Texts, InstalledFontMetricsMeasureTexts) {
    auto& text = Box("Label", {0, 0, 10, 10}).gameObject().AddComponent<eng::ui::Text>();
    text.SetFontSize(20);
    text.SetText("x5");
    // The text was set before the metrics, so the new font must reach existing texts: 2 * 20 = 40
    // wide and 20 * 1.5 = 30 high.
    runtime().ui().SetTextMetrics(std::make_shared<MonospaceMetrics>());
    EXPECT_EQ(text.PreferredSize(0), (eng::Vec2{40, 30}));

    runtime().ui().SetTextMetrics(nullptr);

    EXPECT_EQ(text.PreferredSize(0), (eng::Vec2{20, 24})) << "back to the fixed advance";
}

// The layout pass asks again and again; the size is kept between changes.
TEST_F(Texts, KeptSizeFollowsTheTextItsFontSizeItsWrapAndTheMetrics) {
    auto& text = Box("Label", {0, 0, 10, 10}).gameObject().AddComponent<eng::ui::Text>();
    text.SetFontSize(20);
    text.SetText("金币");
    EXPECT_EQ(text.PreferredSize(0), (eng::Vec2{40, 24}));

    text.SetText("金币x5");
    EXPECT_EQ(text.PreferredSize(0), (eng::Vec2{60, 24})) << "a new text";
    text.SetFontSize(10);
    EXPECT_EQ(text.PreferredSize(0), (eng::Vec2{30, 12})) << "a new font size";
    text.SetWrap(true);
    // At size 10 the text is 10 + 10 + 5 + 5 = 30 wide. A limit of 20 splits it into 金币 and x5,
    // two lines of 12. The next call asks without a limit, so a kept size must not be reused for
    // another width.
    EXPECT_EQ(text.PreferredSize(20), (eng::Vec2{20, 24})) << "wrapped at the box width";
    EXPECT_EQ(text.PreferredSize(0), (eng::Vec2{30, 12})) << "one line without a limit";
    runtime().ui().SetTextMetrics(std::make_shared<MonospaceMetrics>());
    EXPECT_EQ(text.PreferredSize(0), (eng::Vec2{40, 15})) << "the installed font";

    runtime().ui().SetTextMetrics(nullptr);
}

}  // namespace
