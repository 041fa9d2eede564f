/*
 * Runs whole game sessions against a temporary data directory and checks two effects of starting
 * one. An event reported during a session must be in the journal on disk after the session is
 * destroyed, and the ads manager must carry the placement ids from the shipped assets with the
 * desktop's video overlay in place.
 */
#include "app/GameSession.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/AnalyticsEventId.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform_desktop/ads/RewardVideoOverlay.h"
#include "support/AnalyticsJournalNames.h"
#include "support/TempDirectory.h"

namespace {

TEST(GameSession, EventsReportedInASessionWaitInItsDataDirectoryWhenItEnds) {
    const eng::test::TempDirectory data;
    const eng::LogCapture log;
    wg::app::AppOptions options;
    options.dataDir = data.path();
    {
        // The inner block destroys the session before the journal is read, so the check sees what
        // is left on disk at the end. The data directory and the log capture are declared outside
        // it because both are still needed afterwards.
        wg::app::GameSession session(options);
        session.Start();
        wg::AnalyticsManager::Instance()->Report(wg::AnalyticsEventId::KillBoss);
    }

    // The whole list is compared, so the journal must hold this one event and no other.
    EXPECT_EQ(wgtest::JournalNames(data.File("AnalyticsEvents.jsonl")), std::vector<std::string>{"#killboss"})
        << "kept for a later launch: the shipped build has no service account and no answer from the player";
    EXPECT_TRUE(log.Contains("Init TapTap Sdk"));
}

TEST(GameSession, StartOffersRewardedVideosOfTheDeploymentsPlacementsOnTheDesktop) {
    eng::test::TempDirectory data;
    wg::app::AppOptions options;
    options.headless = true;
    options.dataDir = data.path();
    options.assetsDir = WG_ASSETS_DIR;
    wg::app::GameSession session(options);
    session.Start();

    ASSERT_TRUE(wg::AdsManager::IsInstance());
    // The expected ids are loaded from the same assets the session uses, so the test follows a
    // change of ids and holds no copy of them.
    const wg::AdIdConfig shipped = wg::AdIdConfig::Load(session.runtime().assets());
    EXPECT_EQ(wg::AdsManager::Instance()->adIds().roomRewardVideoId, shipped.roomRewardVideoId);
    EXPECT_EQ(wg::AdsManager::Instance()->adIds().battleRewardVideoId, shipped.battleRewardVideoId);
    // The overlay is looked for in the persistent scene, not the active one; the node is checked
    // before its component is read.
    const eng::GameObject* overlay = session.runtime().scenes().persistent().Find(wg::RewardVideoOverlay::kNodeName);
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay->GetComponent<wg::RewardVideoOverlay>(), nullptr);
}

}  // namespace
