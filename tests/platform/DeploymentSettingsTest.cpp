/*
 * Checks how one named section of the deployment settings becomes a typed struct. Each case
 * registers its text as the virtual asset "deployment" in a fresh loader, or registers nothing,
 * and reads the section through ProbeSection. A section that is found keeps the struct's defaults
 * for keys it could not read, while an unusable file or section gives no value and a message
 * naming both.
 */
#include "platform/DeploymentSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "support/CaseName.h"
#include "support/TestSupport.h"

namespace {

using ::test::PrintTo;

// The defaults differ from the values in the cases' files, so a kept default can be told from a
// read one: {"count":3} must give "default" and 3, not 7.
struct ProbeSection {
    static constexpr std::string_view kSection = "probe";
    std::string name = "default";
    int count = 7;
    ENG_REFLECT(ProbeSection, name, count)
};

struct SectionCase {
    const char* name;
    std::optional<std::string> file;  // none: no deployment settings at all
    bool found;
    std::string readName;
    int readCount;
    const char* logged;  // empty: nothing is logged
    friend void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }
};

class DeploymentSection : public testing::TestWithParam<SectionCase> {};

TEST_P(DeploymentSection, IsReadWhereItCanBeFoundAndElseNamedWithItsFile) {
    const SectionCase& c = GetParam();
    eng::AssetLoader assets;
    // A missing file is left unregistered instead of added as empty text, because missing and
    // unparseable files are logged differently.
    if (c.file) assets.AddVirtual("deployment", *c.file);
    const eng::LogCapture log;

    const auto section = wg::ReadDeploymentSection<ProbeSection>(assets);

    ASSERT_EQ(section.has_value(), c.found);
    if (section) {
        EXPECT_EQ(section->name, c.readName);
        EXPECT_EQ(section->count, c.readCount);
    }
    EXPECT_TRUE(test::LoggedAsExpected(log, c.logged));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeploymentSection,
    testing::Values(
        SectionCase{"Complete", R"({"ads":{},"probe":{"name":"shipped","count":3}})", true, "shipped", 3, ""},
        SectionCase{"MissingKeysKeepTheirDefaults", R"({"probe":{"count":3}})", true, "default", 3, ""},
        SectionCase{"WrongTypeKeepsItsDefault", R"({"probe":{"name":5,"count":3}})", true, "default", 3,
                    "数据类型错误 deployment.probe name"},
        SectionCase{"MissingFile", std::nullopt, false, "", 0, "部署配置文件缺失，使用默认设置: deployment probe"},
        SectionCase{"NotJson", R"({"probe":)", false, "", 0, "部署配置文件无法解析，使用默认设置: deployment probe"},
        SectionCase{"NotAnObject", R"([{"probe":{}}])", false, "", 0,
                    "部署配置文件无法解析，使用默认设置: deployment probe"},
        SectionCase{"MissingSection", R"({"ads":{}})", false, "", 0,
                    "部署配置缺少设置段，使用默认设置: deployment probe"}),
    test::kCaseName);

}  // namespace
