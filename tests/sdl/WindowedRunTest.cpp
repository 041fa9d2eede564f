/*
 * Runs the game as a separate process and judges it from outside, by its exit code, its printed
 * output and the screenshot it leaves behind. The screenshot tests use SDL's offscreen driver,
 * load the PNG into a surface with a fixed pixel layout and sample colours from it. The others
 * cover runs that must end with an error: exit code 1 when a named screen element never turns up,
 * and 2 when no display can be opened. The data directory is a temporary one, so a run does not
 * start from what another has stored.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/RunWasteland.h"
#include "support/CaseName.h"
#include "support/TempDirectory.h"

namespace {

// Environment put before the command: SDL renders into memory and plays sound into nothing, so
// these tests need neither a screen nor an audio device.
constexpr const char* kOffscreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

struct ShotCase {
    const char* name;
    // An empty string leaves the window at its default size, which the first case expects to be
    // 540 x 960.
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
    // RGBA32 means the bytes R, G, B, A in memory on either byte order, four to a pixel, which is
    // the layout PixelAt relies on. The converted copy belongs to the caller, who frees it.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return image;
}

// Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width * 4.
// Nothing checks the bounds, so x and y must lie inside the image.
const Uint8* PixelAt(const SDL_Surface& image, int x, int y) {
    return static_cast<const Uint8*>(image.pixels) + y * image.pitch + x * 4;
}

TEST_P(WindowedScreenshotTest, WritesAPngOfTheWindowWithoutADisplayAndExits) {
    eng::test::TempDirectory dir;
    const std::string shot = dir.File("shot.png");
    const test::RunResult run = test::RunWasteland(std::string(GetParam().windowArgs) + " --screenshot '" + shot +
                                                       "' --after-frames 5 --seed 3 --data-dir '" + dir.path() + "'",
                                                   kOffscreen);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* image = LoadShot(shot);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, GetParam().width);
    EXPECT_EQ(image->h, GetParam().height);
    // The launch screen's backdrop reaches every edge: no black bars.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{image->w - 1, 0}, std::pair{0, image->h - 1},
                               std::pair{image->w / 2, image->h - 1}, std::pair{image->w - 1, image->h / 2}}) {
        const Uint8* p = PixelAt(*image, x, y);
        // Pure black sums to 0; even (10, 10, 10) still counts as a bar, since 30 itself does not
        // pass.
        EXPECT_GT(p[0] + p[1] + p[2], 30) << "a black bar at " << x << "," << y;
    }
    // Every seventh pixel is enough to tell a drawn screen from a flat one: 540 x 960 gives 78 x
    // 138 = 10764 samples. Whole pixels serve as keys, so only their being different matters, not
    // their byte order.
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
                                           ShotCase{"TallPhoneWindow", "--window 540x1200", 540, 1200},
                                           ShotCase{"TabletWindow", "--window 600x800", 600, 800}),
                         test::kCaseName);

struct ScreenCase {
    const char* name;
    const char* clicks;
    // Scaled to the default window by 3 / 4 with y flipped: (360, 340) is read at window pixel
    // (270, (1280 - 340) * 3 / 4 = 705). The multiplication comes first because the integer 3 / 4
    // alone would be 0.
    int canvasX, canvasY;  // reference pixels, y up
    Uint8 r, g, b;         // what is seen there
    int afterFrames = 12;
    // When this is set, afterFrames is ignored and no --after-frames is passed; the last case
    // therefore gives 0 for it.
    const char* when = nullptr;  // else the picture waits for this screen element (--screenshot-when)
};

class WindowedScreenTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(WindowedScreenTest, ShowsTheScreenThePlayerReached) {
    eng::test::TempDirectory dir;
    const std::string shot = dir.File("shot.png");
    const std::string picture = GetParam().when != nullptr
                                    ? std::string(" --screenshot-when ") + GetParam().when
                                    : " --after-frames " + std::to_string(GetParam().afterFrames);
    const test::RunResult run = test::RunWasteland(std::string(GetParam().clicks) + " --screenshot '" + shot + "'" +
                                                       picture + " --seed 3 --data-dir '" + dir.path() + "'",
                                                   kOffscreen);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* image = LoadShot(shot);
    ASSERT_NE(image, nullptr);
    // The default 540 x 960 window: three window pixels for four canvas pixels.
    const Uint8* p = PixelAt(*image, GetParam().canvasX * 3 / 4, (1280 - GetParam().canvasY) * 3 / 4);
    // The tolerance allows for blending and scaling: an expected red of 0xF5 = 245 accepts 221 and
    // above.
    EXPECT_NEAR(p[0], GetParam().r, 24);
    EXPECT_NEAR(p[1], GetParam().g, 24);
    EXPECT_NEAR(p[2], GetParam().b, 24);
    SDL_FreeSurface(image);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowedScreenTest,
    ::testing::Values(ScreenCase{"LaunchScreenWaitsWithItsAmberStartButton", "", 360, 340, 0xF5, 0xA6, 0x23},
                      ScreenCase{"StartTapShowsTheLoadingScreensBar", "--click StartBtn@3", 600, 256, 64, 64, 64},
                      // A large window's stretched middle once read the amber button beside it in the atlas.
                      ScreenCase{"ATallPanelWindowIsSlateToItsMiddle",
                                 "--click StartBtn@5 --open-panel RoleAttribute_Panel@220", 133, 107, 44, 52, 68, 250},
                      // The consent question opens while the loading screen still covers the lobby.
                      ScreenCase{"AwaitedPanelIsPhotographedOnceTheLoadingScreenIsGone", "--click StartBtn@5", 507, 453,
                                 0xF5, 0xA6, 0x23, 0, "Consent_Panel"}),
    test::kCaseName);

// Here --after-frames acts as the limit of the wait. At frame 30 the run must give up with exit
// code 1, repeat the option as it was typed so the user can find the wrong name, and leave no
// picture that could pass for a good one.
TEST(WindowedRunTest, ScreenshotWhenAnElementNeverShowsFailsTheRunNamingIt) {
    eng::test::TempDirectory dir;
    const std::string shot = dir.File("shot.png");
    const test::RunResult run =
        test::RunWasteland("--screenshot '" + shot +
                               "' --screenshot-when NoSuch_Panel+5 --after-frames 30 --data-dir '" + dir.path() + "'",
                           kOffscreen);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("--screenshot-when NoSuch_Panel+5: no screenshot: the run reached frame 30"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// Neither a display nor a chosen video driver: without the check SDL found a
// driver of its own and the game ran forever with nothing on screen.
constexpr const char* kNoDisplay =
    "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 60";

struct NoDisplayCase {
    const char* name;
    const char* environment;
    // GoogleTest finds this by argument-dependent lookup. Without it a failing case would be
    // printed as the raw bytes of its two pointers.
    friend void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.name; }
};

class WithoutADisplay : public ::testing::TestWithParam<NoDisplayCase> {};

// No frame limit is passed, so a game that did start would go on running. In the first case
// timeout then ends it with its own exit code 124, and the check for 2 fails instead of the test
// hanging.
TEST_P(WithoutADisplay, ItSaysSoAndExitsWithTheOtherWaysToRun) {
    eng::test::TempDirectory dir;
    const test::RunResult run = test::RunWasteland("--data-dir '" + dir.path() + "'", GetParam().environment);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless --frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, WithoutADisplay,
                         ::testing::Values(NoDisplayCase{"NoDisplayNoDriver", kNoDisplay},
                                           NoDisplayCase{"DriverThatDoesNotOpen", "SDL_VIDEODRIVER=no_such_driver"}),
                         test::kCaseName);

// Each command of the hint, run as printed from a fresh directory, works.
TEST(WindowedRunTest, TheNoDisplayHintsWorkAsPrinted) {
    eng::test::TempDirectory dir;
    const test::RunResult hint = test::RunWasteland("", kNoDisplay);
    ASSERT_EQ(hint.exitCode, 2) << hint.output;
    std::vector<std::string> commands;
    // Collects the text between pairs of backticks. In "`a` or `b`" the first pair is at 0 and 2
    // and yields "a"; open then moves to the closing mark, so the next search starts behind it and
    // finds the pair around "b".
    for (std::size_t open = hint.output.find('`'); open != std::string::npos; open = hint.output.find('`', open + 1)) {
        const std::size_t close = hint.output.find('`', open + 1);
        // An unpaired backtick has to stop the test: open would become npos, open + 1 would wrap
        // to 0, and the search would start over from the beginning without end.
        ASSERT_NE(close, std::string::npos) << hint.output;
        commands.push_back(hint.output.substr(open + 1, close - open - 1));
        open = close;
    }
    ASSERT_EQ(commands.size(), 2u) << hint.output;
    for (const std::string& command : commands) {
        // The drivers are unset so that each command must bring its own, and HOME does not exist
        // so that none can lean on it. The command is wrapped in single quotes and so must not
        // contain one itself.
        const std::string shell = "cd '" + dir.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                  "-u SDL_AUDIODRIVER HOME=/nonexistent TMPDIR='" + dir.path() +
                                  "' timeout 120 sh -c '" + command + "' 2>&1";
        FILE* pipe = popen(shell.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        // The output is read to its end before pclose, so the child is never stuck on a full pipe,
        // and it is kept for the failure message.
        std::string output;
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        // pclose returns a wait status, not an exit code; WEXITSTATUS has a meaning only once
        // WIFEXITED is true.
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << output;
    }
    EXPECT_TRUE(std::filesystem::exists(dir.File("shot.png"))) << "the offscreen command writes its screenshot";
}

// The observed fault: a tap on an element that never appeared still exited 0.
TEST(WindowedRunTest, ClickOnAnElementThatNeverAppearsFailsTheRunNamingIt) {
    eng::test::TempDirectory dir;
    const test::RunResult run = test::RunWasteland("--click NoSuchBtn@3 --screenshot '" + dir.File("shot.png") +
                                                       "' --after-frames 6 --data-dir '" + dir.path() + "'",
                                                   kOffscreen);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("NoSuchBtn"), std::string::npos) << run.output;
}

}  // namespace
