/*
 * Checks how the ad placement ids are loaded from the "ads" section of the deployment settings.
 * The table feeds small virtual files to the loader and compares both ids and the log, and a final
 * test loads the deployment that ships. An id must be nine digits; one that is not is logged and
 * left empty.
 */
#include "platform/ads/AdIdConfig.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "support/CaseName.h"
#include "support/TestSupport.h"

namespace {

// An empty expected id means that the placement has no usable id after loading, whether the file,
// the section or the id itself was at fault.
struct DeploymentCase {
    const char* name;
    std::optional<std::string> file;
    std::string roomId;
    std::string battleId;
    const char* logged;  // empty: nothing is logged
    friend void PrintTo(const DeploymentCase& c, std::ostream* os) { *os << c.name; }
};

class AdIdConfigLoad : public testing::TestWithParam<DeploymentCase> {};

TEST_P(AdIdConfigLoad, ReadsTheAdsSectionAndDropsWhatIsUnusable) {
    eng::AssetLoader assets;
    if (GetParam().file) assets.AddVirtual("deployment", *GetParam().file);
    eng::LogCapture log;
    const wg::AdIdConfig config = wg::AdIdConfig::Load(assets);
    EXPECT_EQ(config.roomRewardVideoId, GetParam().roomId);
    EXPECT_EQ(config.battleRewardVideoId, GetParam().battleId);
    EXPECT_TRUE(test::LoggedAsExpected(log, GetParam().logged));
}

// The ids are judged one by one: "90000001" has eight digits and is dropped while its valid
// neighbour stays, and "90000000x" has the right length but ends in a letter.
INSTANTIATE_TEST_SUITE_P(
    AdIdConfig, AdIdConfigLoad,
    testing::Values(
        DeploymentCase{"Complete", R"({"ads":{"roomRewardVideoId":"900000001","battleRewardVideoId":"900000002"}})",
                       "900000001", "900000002", ""},
        DeploymentCase{"MissingFile", std::nullopt, "", "", "部署配置文件缺失，使用默认设置: deployment ads"},
        DeploymentCase{"Unparseable", "{\"ads\":", "", "", "部署配置文件无法解析，使用默认设置: deployment ads"},
        DeploymentCase{"NoAdsSection", R"({"analytics":{}})", "", "",
                       "部署配置缺少设置段，使用默认设置: deployment ads"},
        DeploymentCase{"CodeIdNotNineDigits",
                       R"({"ads":{"roomRewardVideoId":"90000001","battleRewardVideoId":"900000002"}})", "", "900000002",
                       "广告位 id 应为 9 位数字，已忽略 roomRewardVideoId=90000001"},
        DeploymentCase{"CodeIdNotDigits",
                       R"({"ads":{"roomRewardVideoId":"900000001","battleRewardVideoId":"90000000x"}})", "900000001",
                       "", "广告位 id 应为 9 位数字，已忽略 battleRewardVideoId=90000000x"}),
    test::kCaseName);

TEST(AdIdConfig, ShippedDeploymentHasBothPlacementsAndTheRequestSettings) {
    // This loader reads the real assets directory instead of a virtual file.
    const eng::AssetLoader assets(eng::AssetLoaderOptions{WG_ASSETS_DIR});
    eng::LogCapture log;
    const wg::AdIdConfig config = wg::AdIdConfig::Load(assets);
    EXPECT_TRUE(log.Messages(eng::LogLevel::Warning).empty());
    // The settings are checked for being present, not for their values, so the shipped ids can
    // change freely.
    EXPECT_FALSE(config.roomRewardVideoId.empty());
    EXPECT_FALSE(config.battleRewardVideoId.empty());
    EXPECT_FALSE(config.userId.empty());
    EXPECT_FALSE(config.mediaExtra.empty());
}

}  // namespace
