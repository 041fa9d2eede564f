/*
 * Runs the content check over an asset directory and compares its issues as text lines. The
 * shipped assets must give none. Each planted fault is put into a temporary copy of them and must
 * be reported with the line that planting it returned.
 */
#include "config/ContentValidation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/PlantedContentFaults.h"
#include "support/CaseName.h"
#include "support/TempDirectory.h"

namespace wg {
namespace {

using ::test::PrintTo;

std::vector<std::string> ReportLines(const std::string& root) {
    eng::AssetLoader assets({.root = root});
    const ContentReport report = ValidateContent(assets);
    std::vector<std::string> lines;
    for (const auto& issue : report.Issues())
        lines.push_back(ContentReport::Line(issue));
    return lines;
}

TEST(ContentValidation, ShippedContentHasNoFault) {
    EXPECT_EQ(ReportLines(WG_ASSETS_DIR), std::vector<std::string>{});
}

class PlantedContentFault : public testing::TestWithParam<test::PlantedFault> {};

TEST_P(PlantedContentFault, IsReportedWithItsFileKindAndId) {
    eng::test::TempDirectory root;
    test::CopyShippedAssets(root.path());
    // Must come after the copy, whose files it changes, and before the check reads them.
    const std::string expected = test::Plant(root.path(), GetParam());
    const auto lines = ReportLines(root.path());
    // Only looks for the expected line, so other lines caused by the same fault do not fail the
    // test.
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
        << "expected: " << expected << "\nreported:\n"
        << testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PlantedContentFault,
                         testing::ValuesIn(test::PlantedContentFaults()),
                         ::test::kCaseName);

}  // namespace
}  // namespace wg
