/*
 * Drives ParseCommandLine with argument lists and checks the status, the filled options and the
 * error text. Accepted lines are compared field by field; refused ones must name the option at
 * fault or give a telling part of the reason. Many cases cover pairs of options that need or
 * exclude one another, such as a screenshot and its cue. The parser gets the arguments without a
 * program name, and each parse starts from a fresh AppOptions so that no earlier value can leak
 * in.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/CaseName.h"

namespace wg::app {
namespace {

// The second name contains an @ itself: "Lobby/Enter@Btn@150" must split into "Lobby/Enter@Btn"
// and 150, which a search for the first @ would get wrong.
TEST(CommandLineTest, ClicksAreTakenInOrderWithTheirFrames) {
    AppOptions options;
    const ParseResult result = ParseCommandLine({"--click", "StartBtn@5", "--click", "Lobby/Enter@Btn@150"}, options);
    ASSERT_EQ(result.status, ParseStatus::Ok) << result.error;
    EXPECT_EQ(options.clicks, (std::vector<ScriptedClick>{{"StartBtn", 5}, {"Lobby/Enter@Btn", 150}}))
        << "the frame follows the last @";
}

// Arguments that must be refused; the error need only name --click, so no reason is stored.
struct BadClick {
    const char* name;
    std::vector<std::string> args;
};

class BadClickTest : public ::testing::TestWithParam<BadClick> {};

TEST_P(BadClickTest, IsRefusedWithTheReason) {
    AppOptions options;
    const ParseResult result = ParseCommandLine(GetParam().args, options);
    EXPECT_EQ(result.status, ParseStatus::Error);
    EXPECT_NE(result.error.find("--click"), std::string::npos) << result.error;
}

// Frame 1 is refused where the test above accepts frame 5, so the syntax alone does not make a
// click valid. The headless case is a well-formed click with a frame count, leaving the missing
// window as the cause.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadClickTest,
    ::testing::Values(BadClick{"NoFrame", {"--click", "StartBtn"}}, BadClick{"NoName", {"--click", "@5"}},
                      BadClick{"BeforeTheLaunchScreenExists", {"--click", "StartBtn@1"}},
                      BadClick{"Missing", {"--click"}},
                      BadClick{"Headless", {"--headless", "--frames", "10", "--click", "StartBtn@5"}}),
    ::test::kCaseName);

// The form is WIDTHxHEIGHT@FRAME, and repeated options add up in the order given.
TEST(CommandLineTest, ResizesAreTakenWithTheirSizesAndFramesAndRefusedBelowTheWindowsMinimum) {
    AppOptions options;
    ASSERT_EQ(ParseCommandLine({"--resize", "540x1200@60", "--resize", "900x640@90"}, options).status, ParseStatus::Ok);
    EXPECT_EQ(options.resizes, (std::vector<ScriptedResize>{{540, 1200, 60}, {900, 640, 90}}));
    // In order: a window too small, no frame, a frame too early, and a resize with no window to
    // act on.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--resize", "300x600@60"},
                                               {"--resize", "540x1200"},
                                               {"--resize", "540x1200@1"},
                                               {"--headless", "--frames", "10", "--resize", "540x1200@5"}}) {
        AppOptions refused;
        const ParseResult result = ParseCommandLine(args, refused);
        EXPECT_EQ(result.status, ParseStatus::Error) << args.back();
        EXPECT_NE(result.error.find("--resize"), std::string::npos) << result.error;
    }
}

// One row serves both outcomes: with a cue set the parse must succeed and yield it, and with none
// it must fail with the reason.
struct CueCase {
    const char* name;
    std::vector<std::string> args;
    std::optional<ScreenshotCue> cue;  // unset: refused
    const char* reason = "";           // a part of the error
};

class ScreenshotCueTest : public ::testing::TestWithParam<CueCase> {};

TEST_P(ScreenshotCueTest, IsTakenOrRefusedWithTheReason) {
    AppOptions options;
    // A cue is refused without a screenshot to go with it, so the test puts one before the row's
    // own arguments.
    std::vector<std::string> args{"--screenshot", "x.png"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ParseResult result = ParseCommandLine(args, options);
    if (!GetParam().cue) {
        EXPECT_EQ(result.status, ParseStatus::Error);
        EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
        // A refused row ends here; what the options hold after a failed parse is not checked.
        return;
    }
    ASSERT_EQ(result.status, ParseStatus::Ok) << result.error;
    EXPECT_EQ(options.screenshotWhen, GetParam().cue);
}

// A bare name waits 20 frames, "+60" replaces that with 60, and "+0" is kept as a real zero
// instead of falling back to 20. WithALastFrame shows that --after-frames may stand beside a cue
// and leaves its 20 unchanged. The refused rows lack a name, a usable number, a value or a window.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenshotCueTest,
    ::testing::Values(
        CueCase{"PanelWaitsForItsOpening", {"--screenshot-when", "LvUp_Panel"}, ScreenshotCue{"LvUp_Panel", 20}},
        CueCase{"PathWithFrames",
                {"--screenshot-when", "SafeArea/Top/BossHp+60"},
                ScreenshotCue{"SafeArea/Top/BossHp", 60}},
        CueCase{"AtOnce", {"--screenshot-when", "Result_Panel+0"}, ScreenshotCue{"Result_Panel", 0}},
        CueCase{"WithALastFrame",
                {"--screenshot-when", "GameOver_Panel", "--after-frames", "900"},
                ScreenshotCue{"GameOver_Panel", 20}},
        CueCase{"NoName", {"--screenshot-when", "+20"}, std::nullopt, "--screenshot-when needs NAME"},
        CueCase{"NegativeFrames", {"--screenshot-when", "LvUp_Panel+-3"}, std::nullopt, "--screenshot-when needs"},
        CueCase{"FramesNotANumber", {"--screenshot-when", "LvUp_Panel+x"}, std::nullopt, "--screenshot-when needs"},
        CueCase{"Missing", {"--screenshot-when"}, std::nullopt, "--screenshot-when needs"},
        CueCase{"Headless",
                {"--headless", "--autoplay", "--screenshot-when", "LvUp_Panel"},
                std::nullopt,
                "for windowed runs"}),
    ::test::kCaseName);

TEST(CommandLineTest, AScreenshotNeedsAFrameOrACueAndACueNeedsAScreenshot) {
    // The first two rows share a message because they are two halves of one rule: a screenshot
    // needs a moment, and a last frame without a screenshot or other use is refused too.
    for (const auto& [args, reason] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--screenshot", "x.png"}, "--screenshot goes with --after-frames N or --screenshot-when"},
             {{"--after-frames", "30"}, "--screenshot goes with --after-frames N or --screenshot-when"},
             {{"--screenshot-when", "LvUp_Panel"}, "--screenshot-when goes with --screenshot FILE"}}) {
        AppOptions options;
        const ParseResult result = ParseCommandLine(args, options);
        EXPECT_EQ(result.status, ParseStatus::Error) << args.front();
        EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
    }
}

// Level and hero ids stay text while the seconds become a number. Input and record may be given
// together as long as they name different files.
TEST(CommandLineTest, AHeadlessBattleTakesItsLevelHeroSecondsAndFiles) {
    AppOptions options;
    const ParseResult result = ParseCommandLine({"--headless", "--battle", "3", "--hero", "2", "--seconds", "120",
                                                 "--input", "in.jsonl", "--record", "out.jsonl", "--seed", "7"},
                                                options);
    ASSERT_EQ(result.status, ParseStatus::Ok) << result.error;
    EXPECT_EQ(options.battleLevelId, "3");
    EXPECT_EQ(options.battleHeroId, "2");
    EXPECT_EQ(options.battleSeconds, 120);
    EXPECT_EQ(options.inputFile, "in.jsonl");
    EXPECT_EQ(options.recordFile, "out.jsonl");
    // Also shows that --seconds is not converted into a frame count here.
    EXPECT_EQ(options.frames, 0) << "a battle runs by its seconds";
}

// The same --battle and --hero work without --headless, and no --seconds is needed. --skills and
// --showcase are accepted beside them.
TEST(CommandLineTest, AWindowedBattleTakesItsLevelAndHero) {
    AppOptions options;
    const ParseResult result =
        ParseCommandLine({"--battle", "1", "--hero", "3", "--skills", "21:8", "--showcase", "6"}, options);
    ASSERT_EQ(result.status, ParseStatus::Ok) << result.error;
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.battleLevelId, "1");
    EXPECT_EQ(options.battleHeroId, "3");
    EXPECT_EQ(options.showcaseMonsterId, "6");
}

// Pairs are ID:LEVEL, split by commas and kept in order, so "2:8,7:1" gives skill "2" at level 8
// and then "7" at level 1.
TEST(CommandLineTest, ScriptedSkillsAreTakenWithTheirLevels) {
    AppOptions options;
    ASSERT_EQ(ParseCommandLine({"--skills", "2:8,7:1"}, options).status, ParseStatus::Ok);
    EXPECT_EQ(options.skills, (std::vector<ScriptedSkill>{{"2", 8}, {"7", 1}}));
    // In order: no level, no id, level zero, an empty pair after the last comma, and a level that
    // is not a number.
    for (const char* bad : {"2", ":8", "2:0", "2:8,", "2:x"}) {
        AppOptions refused;
        const ParseResult result = ParseCommandLine({"--skills", bad}, refused);
        EXPECT_EQ(result.status, ParseStatus::Error) << bad;
        EXPECT_NE(result.error.find("--skills"), std::string::npos) << bad;
    }
}

// A battle command line that must be refused and the text that tells why.
struct BadBattle {
    const char* name;
    std::vector<std::string> args;
    const char* reason;  // a part of the error
};

class BadBattleTest : public ::testing::TestWithParam<BadBattle> {};

TEST_P(BadBattleTest, IsRefusedWithTheReason) {
    AppOptions options;
    const ParseResult result = ParseCommandLine(GetParam().args, options);
    EXPECT_EQ(result.status, ParseStatus::Error);
    EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
}

// Most rows are close to a valid line, so that one rule decides. HeroWithoutBattle has a frame
// count and is still refused, because a hero needs a battle. The last two rows expect the same
// reason: a showcase keeps the hero still, which rules out autoplay and a replay alike. Where the
// reason is just an option name, the exact wording is left open.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBattleTest,
    ::testing::Values(
        BadBattle{"WindowedForSomeSeconds", {"--battle", "1", "--seconds", "5"}, "--seconds is for --headless"},
        BadBattle{"WithFrames", {"--headless", "--battle", "1", "--frames", "5"}, "--seconds"},
        BadBattle{"NoLevel", {"--headless", "--battle"}, "--battle needs a level id"},
        BadBattle{"ZeroSeconds", {"--headless", "--battle", "1", "--seconds", "0"}, "--seconds"},
        BadBattle{"HeroWithoutBattle", {"--headless", "--frames", "5", "--hero", "2"}, "--battle"},
        BadBattle{"SameFileTwice", {"--headless", "--battle", "1", "--input", "a", "--record", "a"}, "two files"},
        BadBattle{"HeadlessWithNothingToRun", {"--headless"}, "--frames N, --battle LEVEL_ID or --autoplay"},
        BadBattle{"AutoplayWithAReplay", {"--headless", "--autoplay", "--input", "a"}, "choose one"},
        BadBattle{"ShowcaseWithoutBattle", {"--showcase", "1"}, "--showcase goes with --battle"},
        BadBattle{"ShowcaseWithoutMonster", {"--battle", "1", "--showcase"}, "--showcase needs a monster id"},
        BadBattle{"ShowcaseWithAutoplay", {"--battle", "1", "--showcase", "1", "--autoplay"}, "holds the hero still"},
        BadBattle{"ShowcaseWithAReplay", {"--battle", "1", "--showcase", "1", "--input", "a"}, "holds the hero still"}),
    ::test::kCaseName);

}  // namespace
}  // namespace wg::app
