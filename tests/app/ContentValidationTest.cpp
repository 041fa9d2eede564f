/*
 * Runs the content validator over the shipped assets and over temporary copies with a fault put
 * in, then compares the lines it reports. ReportLines turns the report for one asset root into
 * strings, and every test here goes through it. The shipped assets must give exactly the expected
 * list, while a damaged copy only has to contain its one expected line, so other lines may stand
 * beside it. Each parameterised case damages a fresh copy, so no fault carries over to the next.
 */
#include "app/ContentValidation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/PlantedContentFaults.h"
#include "support/CaseName.h"
#include "support/PanelsAwaitingTemplates.h"
#include "support/TempDirectory.h"

namespace wg {
namespace {

using ::test::PrintTo;

std::vector<std::string> ReportLines(const std::string& root) {
    eng::AssetLoader assets({.root = root});
    const ContentReport report = ValidateContent(assets);
    std::vector<std::string> lines;
    for (const auto& issue : report.Issues()) lines.push_back(ContentReport::Line(issue));
    return lines;
}

TEST(ContentValidation, ShippedContentHasNoFaultButThePanelsStillAwaitingTemplates) {
    std::vector<std::string> expected;
    // The comparison below covers order and count as well as text. The lines must come in the
    // order of this list, and a listed panel that is no longer reported fails the test just as a
    // new fault does.
    for (const std::string& panel : ::test::PanelsAwaitingTemplates())
        expected.push_back(::test::MissingPanelLine(panel));
    EXPECT_EQ(ReportLines(WG_ASSETS_DIR), expected);
}

class PlantedContentFault : public testing::TestWithParam<test::PlantedFault> {};

TEST_P(PlantedContentFault, IsReportedWithItsFileKindAndId) {
    eng::test::TempDirectory root;
    test::CopyShippedAssets(root.path());
    // Plant makes the edit and also returns the line the validator should report for it, so it has
    // to run after the copy and before ReportLines.
    const std::string expected = test::Plant(root.path(), GetParam());
    const auto lines = ReportLines(root.path());
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
        << "expected: " << expected << "\nreported:\n"
        << testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PlantedContentFault, testing::ValuesIn(test::PlantedContentFaults()),
                         ::test::kCaseName);

// Faults of the files themselves, each in a copy of its own: they remove what
// the planted record faults edit.
struct SpoiledFilesCase {
    const char* name;
    std::function<void(const std::string& root)> spoil;
    std::string expectedLine;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case name,
// because the std::function member has no readable form of its own.
void PrintTo(const SpoiledFilesCase& c, std::ostream* out) { *out << c.name; }

class SpoiledContentFiles : public testing::TestWithParam<SpoiledFilesCase> {};

TEST_P(SpoiledContentFiles, AreReportedNamingTheFile) {
    eng::test::TempDirectory root;
    test::CopyShippedAssets(root.path());
    GetParam().spoil(root.path());
    const auto lines = ReportLines(root.path());
    EXPECT_NE(std::find(lines.begin(), lines.end(), GetParam().expectedLine), lines.end())
        << "expected: " << GetParam().expectedLine << "\nreported:\n"
        << testing::PrintToString(lines);
}

// std::filesystem::remove returns false instead of throwing when the path does not exist, so a
// mistyped file name shows up only later, as an expected line that was not reported.
void Remove(const std::string& root, const std::string& file) { std::filesystem::remove(root + "/" + file); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiledContentFiles,
    testing::Values(
        SpoiledFilesCase{"LevelConfigMissing", [](const std::string& root) { Remove(root, "config/LevelConfig.json"); },
                         "config/LevelConfig: LevelConfig -: 缺少配置 LevelConfig"},
        SpoiledFilesCase{"ConfigFileReplacedByADirectory",
                         [](const std::string& root) {
                             // The file has to go first, since a directory cannot be created under
                             // a name a file still holds. The path then exists but cannot be read
                             // as a config, and must be reported like a missing one.
                             Remove(root, "config/MonsterConfig.json");
                             std::filesystem::create_directory(root + "/config/MonsterConfig.json");
                         },
                         "config/MonsterConfig: MonsterConfig -: 缺少配置 MonsterConfig"},
        SpoiledFilesCase{"LaunchSceneMissing", [](const std::string& root) { Remove(root, "Scenes/LaunchScene.json"); },
                         "Scenes/LaunchScene: Scene LaunchScene: 场景模板不存在"},
        SpoiledFilesCase{"LobbySceneMissing", [](const std::string& root) { Remove(root, "Scenes/LobbyScene.json"); },
                         "Scenes/LobbyScene: Scene LobbyScene: 场景模板不存在"},
        SpoiledFilesCase{"OpenedPanelMissing", [](const std::string& root) { Remove(root, "UI/MapSelect_Panel.json"); },
                         "UI/MapSelect_Panel: Panel MapSelect_Panel: 面板模板不存在"},
        // In a copy of its own: the planted faults point the offer at a missing hero.
        SpoiledFilesCase{"FreeHeroKnownToANewAccount",
                         [](const std::string& root) {
                             // Only the edit matters here: the line Plant returns is dropped and
                             // the case's own expectedLine is used. The index in the path counts
                             // from zero, so /records/4 is the fifth record, and the expected line
                             // names hero 5.
                             test::Plant(root, {"", {{"config/HeroConfig", "/records/4/initHeroState", "1"}}, ""});
                         },
                         "config/RoomActConfig: RoomActConfig -: heroFreeId 的英雄 5 在新账号中已被发现, "
                         "这个活动永远不会出现"}),
    ::test::kCaseName);

}  // namespace
}  // namespace wg
