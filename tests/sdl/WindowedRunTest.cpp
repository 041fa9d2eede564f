#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/RunWasteland.h"
#include "support/TempDirectory.h"

namespace {

constexpr const char* kOffscreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

struct ShotCase {
    const char* name;
    const char* windowArgs;
    int width;
    int height;
};

class WindowedScreenshotTest : public ::testing::TestWithParam<ShotCase> {};

// The screenshot as RGBA pixels, or null (reported).
SDL_Surface* LoadShot(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (loaded == nullptr) return nullptr;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return image;
}

const Uint8* PixelAt(const SDL_Surface& image, int x, int y) {
    return static_cast<const Uint8*>(image.pixels) + y * image.pitch + x * 4;
}

TEST_P(WindowedScreenshotTest, WritesAPngOfTheWindowWithoutADisplayAndExits) {
    eng::test::TempDirectory dir;
    const std::string shot = dir.File("shot.png");
    const test::RunResult run =
        test::RunWasteland(std::string(GetParam().windowArgs) + " --screenshot '" + shot + "' --after-frames 5 --seed 3 --data-dir '" +
                               dir.path() + "'",
                           kOffscreen);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* image = LoadShot(shot);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, GetParam().width);
    EXPECT_EQ(image->h, GetParam().height);
    std::set<Uint32> colours;
    for (int y = 0; y < image->h; y += 7) {
        for (int x = 0; x < image->w; x += 7) {
            colours.insert(*reinterpret_cast<const Uint32*>(PixelAt(*image, x, y)));
        }
    }
    SDL_FreeSurface(image);
    EXPECT_GT(colours.size(), 20u) << "the launch screen is drawn: its title, button and label, not one colour";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowedScreenshotTest,
                         ::testing::Values(ShotCase{"DefaultPortraitWindow", "", 540, 960},
                                           ShotCase{"ChosenWindowSize", "--window 300x600", 300, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
    const char* name;
    const char* clicks;
    int canvasX, canvasY;  // reference pixels, y up
    Uint8 r, g, b;         // what is seen there
};

class WindowedScreenTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(WindowedScreenTest, ShowsTheScreenThePlayerReached) {
    eng::test::TempDirectory dir;
    const std::string shot = dir.File("shot.png");
    const test::RunResult run = test::RunWasteland(std::string(GetParam().clicks) + " --screenshot '" + shot +
                                                       "' --after-frames 12 --seed 3 --data-dir '" + dir.path() + "'",
                                                   kOffscreen);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* image = LoadShot(shot);
    ASSERT_NE(image, nullptr);
    // The default 540 x 960 window: three window pixels for four canvas pixels.
    const Uint8* p = PixelAt(*image, GetParam().canvasX * 3 / 4, (1280 - GetParam().canvasY) * 3 / 4);
    EXPECT_NEAR(p[0], GetParam().r, 24);
    EXPECT_NEAR(p[1], GetParam().g, 24);
    EXPECT_NEAR(p[2], GetParam().b, 24);
    SDL_FreeSurface(image);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowedScreenTest,
    ::testing::Values(ScreenCase{"LaunchScreenWaitsWithItsAmberStartButton", "", 360, 340, 0xF5, 0xA6, 0x23},
                      ScreenCase{"StartTapShowsTheLoadingScreensBar", "--click StartBtn@3", 600, 256, 64, 64, 64}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowedRunTest, WithoutADisplayItSaysSoAndShowsTheOtherWaysToRun) {
    eng::test::TempDirectory dir;
    const test::RunResult run = test::RunWasteland("--data-dir '" + dir.path() + "'", "SDL_VIDEODRIVER=no_such_driver");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless --frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << run.output;
}

}  // namespace
