#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wg::app {
namespace {

TEST(CommandLineTest, ClicksAreTakenInOrderWithTheirFrames) {
    AppOptions options;
    const ParseResult result =
        ParseCommandLine({"--click", "StartBtn@5", "--click", "Lobby/Enter@Btn@150"}, options);
    ASSERT_EQ(result.status, ParseStatus::Ok) << result.error;
    EXPECT_EQ(options.clicks, (std::vector<ScriptedClick>{{"StartBtn", 5}, {"Lobby/Enter@Btn", 150}}))
        << "the frame follows the last @";
}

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

INSTANTIATE_TEST_SUITE_P(
    Cases, BadClickTest,
    ::testing::Values(BadClick{"NoFrame", {"--click", "StartBtn"}}, BadClick{"NoName", {"--click", "@5"}},
                      BadClick{"BeforeTheLaunchScreenExists", {"--click", "StartBtn@1"}},
                      BadClick{"Missing", {"--click"}},
                      BadClick{"Headless", {"--headless", "--frames", "10", "--click", "StartBtn@5"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wg::app
