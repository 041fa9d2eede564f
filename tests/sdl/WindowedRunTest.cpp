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

TEST_P(WindowedScreenshotTest, WritesAPngOfTheWindowWithoutADisplayAndExits) {
    eng::test::TempDirectory dir;
    const std::string shot = dir.File("shot.png");
    const test::RunResult run =
        test::RunWasteland(std::string(GetParam().windowArgs) + " --screenshot '" + shot + "' --after-frames 5 --seed 3 --data-dir '" +
                               dir.path() + "'",
                           kOffscreen);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(image->w, GetParam().width);
    EXPECT_EQ(image->h, GetParam().height);
    std::set<Uint32> colours;
    for (int y = 0; y < image->h; y += 7) {
        for (int x = 0; x < image->w; x += 7) {
            colours.insert(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4));
        }
    }
    SDL_FreeSurface(image);
    EXPECT_GT(colours.size(), 20u) << "the launch screen is drawn: its title, button and label, not one colour";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowedScreenshotTest,
                         ::testing::Values(ShotCase{"DefaultPortraitWindow", "", 540, 960},
                                           ShotCase{"ChosenWindowSize", "--window 300x600", 300, 600}),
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
