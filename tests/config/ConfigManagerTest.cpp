/*
 * Runs the config manager inside a started game, advancing frames by hand until loading has
 * finished. One test compares the loaded record count with a count taken straight from the shipped
 * files, and the other asks for a second load and expects no effect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "config/ConfigManager.h"
#include "support/GameTest.h"

namespace {

using wg::ConfigManager;

class ConfigManagerTest : public test::GameTest {
protected:
    // Every record of every shipped content file.
    static std::size_t ShippedRecordCount() {
        std::size_t count = 0;
        for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(WG_ASSETS_DIR) / "config")) {
            std::ifstream in(file.path());
            const auto document = eng::json::Json::parse(in);
            // A file without "records" makes at() throw, which fails the test instead of lowering
            // the expected count.
            count += document.at("records").size();
        }
        return count;
    }
};

TEST_F(ConfigManagerTest, LoadsEveryShippedRecordReportingProgressFromTheRequestFrame) {
    StartGame();
    Frames(1);
    std::vector<float> progress;
    ConfigManager::Instance()->LoadConfig([&](float fraction) { progress.push_back(fraction); });
    ASSERT_FALSE(progress.empty()) << "the first report comes inside the request's frame";
    EXPECT_EQ(progress.front(), 0.0f);
    while (!ConfigManager::Instance()->AllConfigLoaded()) Frames(1);
    // Equal neighbours are allowed: 0, 0.5, 0.5, 1 passes, while any step backwards fails.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(ConfigManager::Instance()->RecordCount(), ShippedRecordCount());
    EXPECT_TRUE(ConfigManager::Instance()->MissingSingleKinds().empty());
}

TEST_F(ConfigManagerTest, SecondLoadRequestDoesNothing) {
    StartGameWithShippedConfig();
    const std::size_t loaded = ConfigManager::Instance()->RecordCount();
    int reports = 0;
    ConfigManager::Instance()->LoadConfig([&](float) { ++reports; });
    // Gives a wrongly started second load some frames in which to report.
    Frames(3);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(ConfigManager::Instance()->RecordCount(), loaded);
}

}  // namespace
