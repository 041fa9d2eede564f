#include "app/GameSession.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsEventId.h"
#include "platform/analytics/AnalyticsManager.h"
#include "support/AnalyticsJournalNames.h"
#include "support/TempDirectory.h"

namespace {

TEST(GameSessionTest, EventsReportedInASessionWaitInItsDataDirectoryWhenItEnds) {
    const eng::test::TempDirectory data;
    const eng::LogCapture log;
    wg::app::AppOptions options;
    options.dataDir = data.path();
    {
        wg::app::GameSession session(options);
        session.Start();
        wg::AnalyticsManager::Instance()->Report(wg::AnalyticsEventId::KillBoss);
    }

    EXPECT_EQ(wgtest::JournalNames(data.File("AnalyticsEvents.jsonl")), std::vector<std::string>{"#killboss"})
        << "kept for a later launch: the shipped build has no service account and no answer from the player";
    EXPECT_TRUE(log.Contains("Init TapTap Sdk"));
}

}  // namespace
