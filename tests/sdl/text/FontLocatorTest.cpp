#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sdl/text/FontLocator.h"

namespace {

using eng::sdl::FindGameFont;
using eng::sdl::FontFile;

TEST(FontLocator, PrefersTheSubsetFont) {
    EXPECT_EQ(FindGameFont(WG_FONT_FILE, WG_CJK_FONT_SOURCE), (FontFile{WG_FONT_FILE, 0}));
}

TEST(FontLocator, FallsBackToTheSimplifiedChineseFaceOfTheSystemCollection) {
    EXPECT_EQ(FindGameFont("/nonexistent/subset.otf", WG_CJK_FONT_SOURCE),
              (FontFile{WG_CJK_FONT_SOURCE, 2}));
}

TEST(FontLocator, NoFontNamesThePackageToInstall) {
    eng::LogCapture log;
    EXPECT_EQ(FindGameFont("/nonexistent/subset.otf", "/nonexistent/system.ttc"), std::nullopt);
    EXPECT_TRUE(log.Contains("未找到中文字体，请安装 Debian 软件包 fonts-noto-cjk"))
        << testing::PrintToString(log.Messages());
}

}  // namespace
