/*
 * Launches the game's executable with different command lines through RunWasteland and judges
 * every run from outside, by its exit code, the text it printed and, in the save test, the files
 * it left behind. The expected codes form a scheme: 0 for a run that completed, 2 for a start that
 * is refused, such as bad arguments, an unknown scene or a wrong asset root, and 1 for a content
 * check that found faults. Runs that get as far as the frame loop receive a fresh temporary data
 * directory, so no test sees another's saves. Parameterised suites hold the refusals, while single
 * tests cover normal runs, saves and content validation.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/PlantedContentFaults.h"
#include "app/RunWasteland.h"
#include "battle/BattleData.h"
#include "engine/json/Json.h"
#include "meta/CommonData.h"
#include "meta/ExchangeCodeDataStore.h"
#include "meta/HeroDataStore.h"
#include "meta/InventoryStore.h"
#include "meta/LevelStoreData.h"
#include "meta/PropDataStore.h"
#include "meta/TaskDataStore.h"
#include "platform/ShareDataStore.h"
#include "skill/SkillDataStore.h"
#include "support/CaseName.h"
#include "support/PanelsAwaitingTemplates.h"
#include "support/TempDirectory.h"

namespace {

using ::test::PrintTo;

namespace fs = std::filesystem;

using test::RunResult;
using test::RunWasteland;

// Binary mode keeps the bytes unchanged, which the exact comparisons below rely on. A path that
// cannot be opened yields an empty string rather than an error, so a missing file shows up as a
// failed comparison.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text a record of this save file is written as, read back through its type.
template <class T>
std::string Rewritten(const std::string& text) {
    // The parse result is dereferenced without a check, so callers must first establish that the
    // text is valid JSON, as the save test does with its ASSERT_TRUE on Parse.
    T record{};
    eng::json::ReadContext ctx("test");
    eng::json::FromJson(*eng::json::Parse(text), record, ctx);
    return eng::json::Dump(eng::json::ToJson(record));
}

// Maps a save file's name to the Rewritten instance for its record type. A new kind of save file
// is compared only once it has an entry here, because the save test skips names it does not find.
const std::map<std::string, std::function<std::string(const std::string&)>>& SaveFileTypes() {
    // Built once and returned by reference, so the separate calls that supply find() and end()
    // refer to the same map and their iterators may be compared.
    static const std::map<std::string, std::function<std::string(const std::string&)>> types{
        {"ResumeBattleData", Rewritten<wg::BattleData>},
        {"CommonData", Rewritten<wg::CommonData>},
        {"ExchangeCodeData", Rewritten<wg::ExchangeCodeDataStore>},
        {"HeroData", Rewritten<wg::HeroDataStore>},
        {"InventoryData", Rewritten<wg::InventoryStore>},
        {"LevelStoreData", Rewritten<wg::LevelStoreData>},
        {"PropData", Rewritten<wg::PropDataStore>},
        {"ShareData", Rewritten<wg::ShareDataStore>},
        {"SkillData", Rewritten<wg::SkillDataStore>},
        {"TaskData", Rewritten<wg::TaskDataStore>}};
    return types;
}

TEST(HeadlessRunTest, RunsTheFramesAndReportsEveryConfigRecordLoaded) {
    eng::test::TempDirectory data;
    const RunResult run = RunWasteland("--headless --frames 600 --seed 7 --data-dir '" + data.path() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("600 frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("config records loaded, seed 7"), std::string::npos)
        << "loading finished within the run: " << run.output;
    // The searched text means "missing configuration", the wording the content check also uses for
    // an absent BattleConfig.
    EXPECT_EQ(run.output.find("缺少配置"), std::string::npos) << run.output;
}

struct AssetsCase {
    const char* name;
    const char* args;
    const char* environment;
    // When set, the test appends a --screenshot path inside the temporary directory, so args has
    // to supply the matching --after-frames.
    bool screenshot;
    // A run needs the game in the directory; the content check reports what an existing one lacks.
    bool emptyDirectoryRefused;
    friend void PrintTo(const AssetsCase& c, std::ostream* os) { *os << c.name; }
};

class WrongAssetsPath : public testing::TestWithParam<AssetsCase> {};

// The observed fault: a black screenshot and exit 0.
TEST_P(WrongAssetsPath, IsNamedAndStopsTheRunWithExitTwo) {
    eng::test::TempDirectory data;
    // The first root does not exist at all. The second, added only for modes that refuse it, is
    // the temporary directory itself, which exists but holds no game.
    std::vector<std::string> roots{data.File("no-such-dir")};
    if (GetParam().emptyDirectoryRefused) roots.push_back(data.path());
    for (const std::string& assets : roots) {
        const std::string shot = GetParam().screenshot ? " --screenshot '" + data.File("shot.png") + "'" : "";
        const RunResult run = RunWasteland(
            std::string(GetParam().args) + shot + " --assets '" + assets + "' --data-dir '" + data.path() + "'",
            GetParam().environment);
        EXPECT_EQ(run.exitCode, 2) << assets << "\n" << run.output;
        // The message has to contain the path as it was given, so a general complaint about assets
        // is not enough.
        EXPECT_NE(run.output.find(assets), std::string::npos) << run.output;
    }
}

// ContentCheck opts out of the empty directory because it exits 1 there and lists what is missing,
// as ContentValidationTest expects. The Screenshot case cannot be headless, since that combination
// is refused as a bad argument, so SDL's offscreen and dummy drivers stand in for a display and a
// sound device.
INSTANTIATE_TEST_SUITE_P(Modes, WrongAssetsPath,
                         testing::Values(AssetsCase{"Headless", "--headless --frames 5", "", false, true},
                                         AssetsCase{"ContentCheck", "--validate-content", "", false, false},
                                         AssetsCase{"Screenshot", "--after-frames 3",
                                                    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", true, true}),
                         test::kCaseName);

TEST(HeadlessRunTest, CorruptSaveIsKeptAsideAndEveryWrittenFileIsItsRecordInFieldOrder) {
    eng::test::TempDirectory data;
    // The text breaks off inside a key, so it cannot parse as JSON. It is written before the run
    // starts, so that the game meets it while loading.
    const std::string halfObject = R"({"firstInit":true,"dataList":[{"type":1,"cou)";
    eng::test::WriteText(data.File("InventoryData"), halfObject);
    const RunResult run = RunWasteland("--headless --frames 120 --data-dir '" + data.path() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("InventoryData"), std::string::npos) << "the corrupt file is logged: " << run.output;
    EXPECT_EQ(ReadFile(data.File("InventoryData.corrupt")), halfObject) << "the player's bytes are kept";
    for (const auto& entry : fs::directory_iterator(data.path())) {
        const std::string name = entry.path().filename().string();
        const auto type = SaveFileTypes().find(name);
        // Skips whatever has no record type, including InventoryData.corrupt, whose deliberately
        // broken text would fail the parse check below.
        if (type == SaveFileTypes().end()) continue;
        const std::string text = ReadFile(entry.path());
        ASSERT_TRUE(eng::json::Parse(text).has_value()) << name << ": " << text;
        // Compares whole strings, so a reordered key, a dropped field or different spacing makes a
        // file differ from what its own type writes.
        EXPECT_EQ(text, type->second(text)) << name << " keeps its keys in declaration order";
    }
}

struct BadArguments {
    const char* name;
    const char* args;
};

class HeadlessRunArgumentsTest : public ::testing::TestWithParam<BadArguments> {};

// Both checks matter: exit code 2 alone is shared with a wrong asset root, and the usage text
// shows that the command line was what got refused.
TEST_P(HeadlessRunArgumentsTest, BadArgumentsPrintUsageAndExitTwo) {
    const RunResult run = RunWasteland(GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("usage: wasteland"), std::string::npos) << run.output;
}

// Several rows pin down how flags depend on each other: --headless needs --frames, --screenshot
// and --after-frames need one another, and --simulate-background-at is refused without --headless.
// ZeroFrames fixes the lower bound, so a count of 0 is an error and not an empty run.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlessRunArgumentsTest,
    ::testing::Values(BadArguments{"UnknownFlag", "--bogus"},
                      BadArguments{"FramesWithoutNumber", "--headless --frames"},
                      BadArguments{"ZeroFrames", "--headless --frames 0"},
                      BadArguments{"HeadlessWithoutFrames", "--headless"},
                      BadArguments{"ScreenshotWithoutFrames", "--screenshot a.png"},
                      BadArguments{"AfterFramesWithoutScreenshot", "--after-frames 3"},
                      BadArguments{"ScreenshotHeadless", "--headless --frames 3 --screenshot a.png --after-frames 3"},
                      BadArguments{"WindowTooSmall", "--window 50x960"}, BadArguments{"WindowNotASize", "--window big"},
                      BadArguments{"BackgroundInAWindow", "--simulate-background-at 3"},
                      BadArguments{"SceneWithoutName", "--headless --frames 3 --scene"}),
    test::kCaseName);

TEST(HeadlessRunTest, UnknownSceneNamesTheScenesToStartIn) {
    const RunResult run = RunWasteland("--headless --frames 3 --scene Lobby");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown scene: Lobby (scenes to start in: LaunchScene, Gallery)"), std::string::npos)
        << run.output;
}

TEST(HeadlessRunTest, GalleryRunsWithoutTheGamesManagersAndLogsNoError) {
    eng::test::TempDirectory data;
    const RunResult run = RunWasteland("--headless --scene Gallery --frames 400 --data-dir '" + data.path() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("400 frames in Gallery"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

// Frame 12 lies well inside the 30 requested, so the final count of 30 shows that the run
// continued after the event instead of ending at it.
TEST(HeadlessRunTest, SimulatedBackgroundIsDeliveredAtItsFrameAndTheRunGoesOn) {
    eng::test::TempDirectory data;
    const RunResult run =
        RunWasteland("--headless --frames 30 --simulate-background-at 12 --data-dir '" + data.path() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("went to the background after frame 12"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("30 frames"), std::string::npos) << run.output;
}

TEST(ContentValidationTest, ShippedContentPassesOnceEveryPanelHasItsTemplateAndAMissingDirectoryFails) {
    const RunResult shipped = RunWasteland("--validate-content");
    // The expected code follows the list of panels still awaiting templates: with one or more
    // entries the check must exit 1 and print each one's line, and with none it must exit 0.
    // Adding a template therefore means removing its entry from the list.
    EXPECT_EQ(shipped.exitCode, ::test::PanelsAwaitingTemplates().empty() ? 0 : 1) << shipped.output;
    for (const std::string& panel : ::test::PanelsAwaitingTemplates())
        EXPECT_NE(shipped.output.find(::test::MissingPanelLine(panel)), std::string::npos) << panel;
    eng::test::TempDirectory empty;
    // The directory exists but is empty, which the content check treats as content with faults
    // (exit 1), unlike the exit 2 for a path that does not exist.
    const RunResult run = RunWasteland("--validate-content --assets '" + empty.path() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("缺少配置 BattleConfig"), std::string::npos) << run.output;
}

TEST(ContentValidationTest, ReportsEveryFaultPlantedInACopyAndFails) {
    eng::test::TempDirectory assets;
    wg::test::CopyShippedAssets(assets.path());
    std::vector<std::string> expected;
    // Faults go into a copy, leaving the shipped assets alone, and Plant returns the line each one
    // should produce. All are planted before the single run, so a check that stopped at its first
    // fault would fail here.
    for (const auto& fault : wg::test::PlantedContentFaults())
        expected.push_back(wg::test::Plant(assets.path(), fault));
    const RunResult run = RunWasteland("--validate-content --assets '" + assets.path() + "'");
    EXPECT_EQ(run.exitCode, 1);
    // The added newline ties the match to the end of a printed line, so an expected line followed
    // by extra text does not count.
    for (const auto& line : expected)
        EXPECT_NE(run.output.find(line + "\n"), std::string::npos) << line << "\n" << run.output;
}

}  // namespace
