/*
 * Checks which sprite tags turn into image elements and that malformed or foreign tags stay in the
 * text character by character. Describe flattens parsed elements into a short notation, so one
 * string comparison covers their order, names and tints. The last test goes the other way and
 * writes elements back as rich text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;

// Characters as themselves, images as [name] or [name*] when tinted.
std::string Describe(const std::vector<eng::TextElement>& elements) {
    std::string out;
    for (const eng::TextElement& e : elements) {
        if (e.isSprite()) {
            // A literal bracket in the text would look the same as an image here; no row of the
            // table contains one.
            out += "[" + e.sprite + (e.tint ? "*]" : "]");
        } else {
            eng::AppendUtf8(e.codePoint, out);
        }
    }
    return out;
}

struct TagCase {
    const char* name;
    friend void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }
    const char* text;
    const char* expected;
};

class SpriteTags : public testing::TestWithParam<TagCase> {};

TEST_P(SpriteTags, ParseIntoImagesOrShowAsText) {
    EXPECT_EQ(Describe(eng::ParseRichText(GetParam().text)), GetParam().expected);
}

// A tag that fails to parse costs just its first character: in "<<sprite name=\"1\">" the first <
// becomes text, and parsing starts again at the second and finds the image. A tint other than 1
// turns the whole tag into text instead of being ignored.
INSTANTIATE_TEST_SUITE_P(
    RichText, SpriteTags,
    testing::Values(TagCase{"PlainText", "金币x5", "金币x5"}, TagCase{"OneImage", "<sprite name=\"7\">", "[7]"},
                    TagCase{"TintedImage", "<sprite name=\"+\" tint=1>", "[+*]"},
                    TagCase{"ImagesAmongText", "伤害<sprite name=\"1\"><sprite name=\"%\">!", "伤害[1][%]!"},
                    TagCase{"MultiByteName", "<sprite name=\"金\">", "[金]"},
                    TagCase{"MissingClosingQuote", "<sprite name=\"1>", "<sprite name=\"1>"},
                    TagCase{"UnquotedName", "<sprite name=1>", "<sprite name=1>"},
                    TagCase{"EmptyName", "<sprite name=\"\">", "<sprite name=\"\">"},
                    TagCase{"OtherTintValue", "<sprite name=\"1\" tint=2>", "<sprite name=\"1\" tint=2>"},
                    TagCase{"CutOffAtEnd", "a<sprite name=\"1\"", "a<sprite name=\"1\""},
                    TagCase{"OtherTag", "<b>粗</b>", "<b>粗</b>"},
                    TagCase{"BrokenTagBeforeGoodOne", "<<sprite name=\"1\">", "<[1]"},
                    TagCase{"QuoteInsideName", "<sprite name=\"\"\">", "<sprite name=\"\"\">"}),
    test::kCaseName);

// Needs an untinted image to be written without a tint attribute, and the unknown <b> to survive
// as plain characters.
TEST(RichText, WritesBackTheTextItWasParsedFrom) {
    const std::string text = "伤害<sprite name=\"1\"><sprite name=\"+\" tint=1> <b>";
    EXPECT_EQ(eng::ToRichText(eng::ParseRichText(text)), text);
}

}  // namespace
