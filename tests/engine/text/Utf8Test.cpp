/*
 * Checks UTF-8 decoding of damaged input and encoding at every sequence length. The table feeds
 * bytes to the decoder and compares code points; the last test encodes a string, checks the bytes
 * and decodes them again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/Utf8.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;

struct BadBytesCase {
    const char* name;
    friend void PrintTo(const BadBytesCase& c, std::ostream* os) { *os << c.name; }
    std::string bytes;
    std::u32string expected;
};

class Utf8BadBytes : public testing::TestWithParam<BadBytesCase> {};

TEST_P(Utf8BadBytes, BecomeReplacementAndDecodingGoesOn) {
    EXPECT_EQ(eng::DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// Each byte that is not part of a valid sequence gives its own U+FFFD: the surrogate ED A0 80
// gives three, the cut-off E5 8D two. After a lone E5 the letters a and b are kept. Literals are
// split after a hex escape because it swallows all hex digits that follow: "\x80b" would be one
// escape, not a byte and a letter.
INSTANTIATE_TEST_SUITE_P(Utf8, Utf8BadBytes,
                         testing::Values(BadBytesCase{"LoneContinuation",
                                                      "a\x80"
                                                      "b",
                                                      U"a\uFFFDb"},
                                         BadBytesCase{"InvalidLeadByte",
                                                      "\xFF"
                                                      "a",
                                                      U"\uFFFDa"},
                                         BadBytesCase{"TruncatedAtEnd", "守\xE5\x8D", U"守\uFFFD\uFFFD"},
                                         BadBytesCase{"LeadFollowedByAscii",
                                                      "\xE5"
                                                      "ab",
                                                      U"\uFFFDab"},
                                         BadBytesCase{"OverlongSlash", "\xC0\xAF", U"\uFFFD\uFFFD"},
                                         BadBytesCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                                         BadBytesCase{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                         BadBytesCase{"ValidMixed", "Lv.3荒原𠀀", U"Lv.3荒原\U00020000"}),
                         test::kCaseName);

TEST(Utf8, EncodingRoundTripsEveryLength) {
    const std::u32string text = U"a\u00E9守\U0001F600";
    std::string utf8;
    for (const char32_t cp : text) eng::AppendUtf8(cp, utf8);
    // Sequences of 1, 2, 3 and 4 bytes. Comparing the bytes catches an encoder and a decoder that
    // are wrong in the same way.
    EXPECT_EQ(utf8, "a\xC3\xA9\xE5\xAE\x88\xF0\x9F\x98\x80");
    EXPECT_EQ(eng::DecodeUtf8(utf8), text);
}

}  // namespace
