/*
 * Loads the share settings from text supplied as a virtual asset and checks that each value is
 * judged on its own. A value that cannot be used reads back as an empty string and is logged with
 * its key, while its neighbours are kept. The last test runs the same loader over the real assets
 * folder, where it must find usable values and log nothing.
 */
#include "platform/share/ShareDeployment.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "support/CaseName.h"
#include "support/TestSupport.h"

namespace {

using ::test::PrintTo;

constexpr char kUrl[] = "https://www.wastelandguard.cn/play";
// Has the required form of 18 lower-case letters or digits; most bad ids below are this one with a
// single thing changed.
constexpr char kFriend[] = "k3v9q2m7x1c8f5b4n6";
// Stays valid in each case, to show that a bad value beside it does no harm.
constexpr char kHero[] = "h7d2r8t4w1y6p3s9a5";

struct ShareCase {
    const char* name;
    std::string url;
    std::string shareFriend;
    // What is kept of each; the bad value's key is logged.
    bool urlKept;
    bool friendKept;
    const char* logged;  // empty: nothing is logged
    // Defined inside the struct, so it is found through the argument's type when GoogleTest prints
    // a case.
    friend void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }
};

class ShareDeploymentLoad : public testing::TestWithParam<ShareCase> {};

TEST_P(ShareDeploymentLoad, KeepsOnlyValuesThatCanBeSent) {
    const ShareCase& c = GetParam();
    eng::AssetLoader assets;
    assets.AddVirtual(
        "deployment",
        eng::json::Dump(eng::json::Json{
            {"share",
             {{"landingPageUrl", c.url}, {"templateIds", {{"shareFriend", c.shareFriend}, {"shareHero", kHero}}}}}}));
    const eng::LogCapture log;

    const wg::ShareDeployment deployment = wg::LoadShareDeployment(assets);

    // A kept value must come back unchanged, and a dropped one as an empty string.
    EXPECT_EQ(deployment.landingPageUrl, c.urlKept ? c.url : "");
    EXPECT_EQ(deployment.templateIds.shareFriend, c.friendKept ? c.shareFriend : "");
    EXPECT_EQ(deployment.templateIds.shareHero, kHero);
    EXPECT_TRUE(test::LoggedAsExpected(log, c.logged));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShareDeploymentLoad,
    testing::Values(
        ShareCase{"Complete", kUrl, kFriend, true, true, ""},
        ShareCase{"IdTooShort", kUrl, "k3v9q2m7x1c8f5b4n", true, false,
                  "分享模板 id 应为 18 位小写字母或数字，已忽略 shareFriend=k3v9q2m7x1c8f5b4n"},
        ShareCase{"IdTooLong", kUrl, "k3v9q2m7x1c8f5b4n6z", true, false, "已忽略 shareFriend=k3v9q2m7x1c8f5b4n6z"},
        ShareCase{"IdUppercase", kUrl, "K3V9Q2M7X1C8F5B4N6", true, false, "已忽略 shareFriend=K3V9Q2M7X1C8F5B4N6"},
        ShareCase{"IdNotAlphanumeric", kUrl, "k3v9q2m7x1c8f5b4-6", true, false,
                  "已忽略 shareFriend=k3v9q2m7x1c8f5b4-6"},
        ShareCase{"IdEmpty", kUrl, "", true, false, "已忽略 shareFriend="},
        ShareCase{"PlainHttpPage", "http://www.wastelandguard.cn/play", kFriend, false, true,
                  "分享落地页应为 https 地址，已忽略 landingPageUrl=http://www.wastelandguard.cn/play"},
        ShareCase{"PageWithoutHost", "https://", kFriend, false, true, "已忽略 landingPageUrl=https://"},
        ShareCase{"PageThatWouldEndTheLinkEarly", "https://www.wastelandguard.cn/p lay", kFriend, false, true,
                  "已忽略 landingPageUrl=https://www.wastelandguard.cn/p lay"}),
    test::kCaseName);

TEST(ShareDeploymentLoad, WithoutTheShareSectionNothingIsSentWithAnyValue) {
    eng::AssetLoader assets;
    // A valid document without the section leaves the three values empty and gives one message
    // about the section, not one for each value.
    assets.AddVirtual("deployment", R"({"ads":{}})");
    const eng::LogCapture log;

    const wg::ShareDeployment deployment = wg::LoadShareDeployment(assets);

    EXPECT_EQ(deployment.landingPageUrl, "");
    EXPECT_EQ(deployment.templateIds.shareFriend, "");
    EXPECT_EQ(deployment.templateIds.shareHero, "");
    EXPECT_TRUE(log.Contains("部署配置缺少设置段，使用默认设置: deployment share"));
}

TEST(ShareDeploymentLoad, ShippedSettingsAreAllUsable) {
    // Reads from the assets directory with no virtual asset in front of it.
    const eng::AssetLoader assets(eng::AssetLoaderOptions{WG_ASSETS_DIR});
    const eng::LogCapture log;

    const wg::ShareDeployment deployment = wg::LoadShareDeployment(assets);

    // A dropped value leaves a message, so an empty log means none was refused; on failure the
    // messages are printed to show which one was.
    EXPECT_TRUE(log.Messages().empty()) << testing::PrintToString(log.Messages());
    EXPECT_FALSE(deployment.landingPageUrl.empty());
    EXPECT_FALSE(deployment.templateIds.shareFriend.empty());
    EXPECT_FALSE(deployment.templateIds.shareHero.empty());
}

}  // namespace
