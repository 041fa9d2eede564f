/*
 * Checks the order in which fonts are tried: the subset first, then face 2 of the system
 * collection, then nothing but a logged hint on what to install.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sdl/text/FontLocator.h"
#include "sdl/text/SdlText.h"
#include "support/TempDirectory.h"

namespace {

using eng::sdl::FindGameFont;
using eng::sdl::FontFile;

TEST(FontLocator, PrefersTheSubsetFont) {
    EXPECT_EQ(FindGameFont(WG_FONT_FILE, WG_CJK_FONT_SOURCE), (FontFile{WG_FONT_FILE, 0}));
}

TEST(FontLocator, FallsBackToTheSimplifiedChineseFaceOfTheSystemCollection) {
    EXPECT_EQ(FindGameFont("/nonexistent/subset.otf", WG_CJK_FONT_SOURCE), (FontFile{WG_CJK_FONT_SOURCE, 2}));
}

TEST(FontLocator, NoFontNamesThePackageToInstall) {
    eng::LogCapture log;
    EXPECT_EQ(FindGameFont("/nonexistent/subset.otf", "/nonexistent/system.ttc"), std::nullopt);
    EXPECT_TRUE(log.Contains("未找到中文字体，请安装 Debian 软件包 fonts-noto-cjk"))
        << testing::PrintToString(log.Messages());
}

TEST(FontLocator, SubsetFontThatDoesNotOpenFallsBackToTheSystemCollection) {
    const eng::test::TempDirectory dir;
    const std::string junk = dir.File("subset.otf");
    eng::test::WriteText(junk, "not a font");
    // The capture has to exist before Create runs to see its messages. The junk file does exist,
    // so the fallback must come from failing to open it, not from finding it absent.
    const eng::LogCapture log;

    const auto text = eng::sdl::SdlText::Create(junk, nullptr);

    ASSERT_NE(text, nullptr) << "every text would be blank";
    EXPECT_TRUE(text->font().Provides(U'守'));
    EXPECT_TRUE(log.Contains(junk)) << "the unreadable subset is named";
}

}  // namespace
