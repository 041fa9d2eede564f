/*
 * Passes settings text to the analytics deployment loader and checks whether a deployment comes
 * back and what is logged when none does. The text goes in as a virtual asset under the address
 * the loader reads, so these tests need no files; the last one instead opens the settings in the
 * assets folder and looks for the expected keys. Where a token is supplied, the log is also
 * searched for it, since a refusal has to be explained without quoting it.
 */
#include "platform/analytics/AnalyticsDeployment.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "platform/DeploymentSettings.h"
#include "support/CaseName.h"

namespace {

constexpr char kToken[] = "T0kenT0kenT0kenT0kenT0kenT0kenT0kenT0ken";

// One address and token pair, with the other settings held valid; usable says whether the loader
// should return a deployment at all.
struct DeploymentCase {
    const char* name;
    const char* url;
    const char* token;
    bool usable;
};

// GoogleTest picks this up by argument type and shows the case's name in its messages.
void PrintTo(const DeploymentCase& c, std::ostream* out) { *out << c.name; }

// The loader object lives only for this call, and the deployment is handed back by value.
std::optional<wg::AnalyticsDeployment> LoadFrom(const std::string& deploymentText) {
    eng::AssetLoader assets;
    assets.AddVirtual(std::string(wg::kDeploymentSettingsAddress), deploymentText);
    return wg::LoadAnalyticsDeployment(assets);
}

class AnalyticsDeploymentFile : public testing::TestWithParam<DeploymentCase> {};

TEST_P(AnalyticsDeploymentFile, IsUsedOnlyWhenTheTokenTravelsSafely) {
    const DeploymentCase& c = GetParam();
    const std::string text = eng::json::Dump(eng::json::Json{{"analytics",
                                                              {{"clientId", "wastelandclient01"},
                                                               {"clientToken", c.token},
                                                               {"serverApiUrl", c.url},
                                                               {"channel", "TapTap"},
                                                               {"gameVersion", "1.2.0"}}}});
    const eng::LogCapture log;

    const auto deployment = LoadFrom(text);

    EXPECT_EQ(deployment.has_value(), c.usable);
    if (deployment)
        EXPECT_EQ(deployment->serverApiUrl, c.url);
    else
        EXPECT_TRUE(log.Contains("统计部署配置无效，事件只保存在本地"));
    for (const auto& message : log.Messages()) EXPECT_EQ(message.find(kToken), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsDeploymentFile,
    testing::Values(DeploymentCase{"Https", "https://analytics.example/v1/events", kToken, true},
                    DeploymentCase{"LoopbackHttp", "http://127.0.0.1:8080/events", kToken, true},
                    DeploymentCase{"RemoteHttp", "http://analytics.example/events", kToken, false},
                    DeploymentCase{"LookalikeLoopbackHost", "http://127.0.0.1.example/events", kToken, false},
                    DeploymentCase{"NoAddress", "", kToken, false},
                    DeploymentCase{"NoToken", "https://analytics.example/v1/events", "", false},
                    DeploymentCase{"TokenThatWouldStartAnotherHeader", "https://analytics.example/v1/events",
                                   "T0ken\r\nX-Injected: 1", false}),
    test::kCaseName);

// TEST does not use the class of the same name above; the parameterised cases run under the suite
// name with "Cases/" in front. Here the token sits inside an array, and the message has to name
// the key without showing its content.
TEST(AnalyticsDeploymentFile, TokenOfTheWrongTypeIsNamedButNotQuoted) {
    const eng::LogCapture log;

    const auto deployment = LoadFrom(
        R"({"analytics":{"clientId":"wastelandclient01","clientToken":["T0kenT0kenT0kenT0kenT0kenT0kenT0kenT0ken"],"serverApiUrl":"https://a.example"}})");

    EXPECT_FALSE(deployment);
    EXPECT_TRUE(log.Contains("clientToken"));
    for (const auto& message : log.Messages()) EXPECT_EQ(message.find(kToken), std::string::npos);
}

TEST(AnalyticsDeploymentFile, WithoutTheAnalyticsSectionNothingIsSent) {
    const eng::LogCapture log;

    // The document is valid but holds a different section, which gives its own message and not the
    // one for unusable settings.
    const auto deployment = LoadFrom(R"({"ads":{"appId":"5000001"}})");

    EXPECT_FALSE(deployment);
    EXPECT_TRUE(log.Contains("部署配置缺少设置段，使用默认设置: deployment analytics"));
}

TEST(AnalyticsDeploymentFile, ShipsWithEverySettingWhereTheStartUpReadsIt) {
    const auto text = eng::FileSystem::ReadFile(std::string(WG_ASSETS_DIR) + "/" +
                                                std::string(wg::kDeploymentSettingsAddress) + ".json");
    ASSERT_TRUE(text);
    const auto document = eng::json::Parse(*text);
    ASSERT_TRUE(document && document->contains(wg::AnalyticsDeployment::kSection));

    // Checks that the keys are present, not that their values would be accepted by the loader.
    for (const char* key : {"clientId", "clientToken", "serverApiUrl", "channel", "gameVersion"})
        EXPECT_TRUE(document->at(wg::AnalyticsDeployment::kSection).contains(key)) << key;
}

}  // namespace
