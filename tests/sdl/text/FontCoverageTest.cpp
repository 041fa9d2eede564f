/*
 * Checks that the bundled subset font can draw the texts the game shows. The texts come from three
 * places: the content under assets, the string and character literals of the sources, and a list
 * of common characters. Each is decoded to code points and reduced to those the font lacks, so a
 * failure prints the missing characters themselves. The remaining tests check the size of the
 * subset, its licence file and the literal scanner that the source check depends on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/text/Utf8.h"
#include "sdl/text/ShownTexts.h"
#include "sdl/text/TtfFont.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<eng::sdl::TtfFont> OpenSubsetFont() { return eng::sdl::TtfFont::Open({WG_FONT_FILE, 0}); }

// The characters of `text` the font cannot draw; line breaks and tabs draw nothing anyway.
std::string Missing(eng::sdl::TtfFont& font, const std::string& text) {
    std::string missing;
    for (const char32_t cp : eng::DecodeUtf8(text)) {
        if (cp >= 0x20 && !font.Provides(cp)) eng::AppendUtf8(cp, missing);
    }
    return missing;
}

// Gives an empty string for an empty file and for one that does not open, so callers need their
// own check that something was read.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FontCoverage, EveryContentTextIsDrawnWithRealGlyphs) {
    const std::unique_ptr<eng::sdl::TtfFont> font = OpenSubsetFont();
    ASSERT_NE(font, nullptr);
    const auto texts = wg::test::ContentTexts(fs::path(WG_SOURCE_DIR) / "assets");
    // With no texts the loop below would pass without checking anything; the file count in the
    // next test serves the same purpose.
    ASSERT_FALSE(texts.empty());
    for (const auto& [file, text] : texts) EXPECT_EQ(Missing(*font, text), "") << file << ": " << text;
}

TEST(FontCoverage, EveryLiteralOfTheCodeIsDrawnWithRealGlyphs) {
    const std::unique_ptr<eng::sdl::TtfFont> font = OpenSubsetFont();
    ASSERT_NE(font, nullptr);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(WG_SOURCE_DIR) / "src")) {
        const fs::path& path = entry.path();
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        ++files;
        for (const std::string& literal : wg::test::CodeLiterals(ReadFile(path)))
            EXPECT_EQ(Missing(*font, literal), "") << path.string() << ": " << literal;
    }
    EXPECT_GT(files, 0);
}

TEST(FontCoverage, CommonCharactersAreInTheSubset) {
    const std::unique_ptr<eng::sdl::TtfFont> font = OpenSubsetFont();
    ASSERT_NE(font, nullptr);
    std::istringstream list(ReadFile(fs::path(WG_SOURCE_DIR) / "fonts" / "CommonHanzi3500.txt"));
    std::size_t count = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.starts_with("#")) continue;
        // Counts code points, not bytes: a common Chinese character takes three bytes in UTF-8.
        // Reading is binary, so a carriage return at a line's end would be counted too.
        count += eng::DecodeUtf8(line).size();
        EXPECT_EQ(Missing(*font, line), "");
    }
    EXPECT_EQ(count, 3500u);
}

TEST(FontCoverage, SubsetIsFarSmallerThanTheFullCollection) {
    // The subset must be under a fifth of the collection: 20 MB in full would allow less than 4
    // MB.
    EXPECT_LT(fs::file_size(WG_FONT_FILE) * 5, fs::file_size(WG_CJK_FONT_SOURCE));
    EXPECT_TRUE(fs::exists(fs::path(WG_FONT_FILE).parent_path() / "NotoSansCJK-LICENSE.txt"));
}

TEST(CodeLiterals, FindStringsCharactersAndRawStringsButNotComments) {
    const auto literals = wg::test::CodeLiterals(
        "// \"注释\"\n auto a = \"金\\\"币\"; char32_t c = U'，'; /* '星' */ auto r = R\"x(原\"始)x\";");
    // Both quoted comments are gone, the escaped quote has become a plain one, and the raw string
    // runs to its own )x" delimiter past the quote inside it.
    EXPECT_EQ(literals, (std::set<std::string>{"金\"币", "，", "原\"始"}));
}

}  // namespace
