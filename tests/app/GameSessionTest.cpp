#include "app/GameSession.h"

#include <gtest/gtest.h>

#include "platform/ads/AdsManager.h"
#include "platform_desktop/ads/RewardVideoOverlay.h"
#include "support/TempDirectory.h"

namespace {

TEST(GameSession, StartOffersRewardedVideosOfTheDeploymentsPlacementsOnTheDesktop) {
    eng::test::TempDirectory data;
    wg::app::AppOptions options;
    options.headless = true;
    options.dataDir = data.path();
    options.assetsDir = WG_ASSETS_DIR;
    wg::app::GameSession session(options);
    session.Start();

    ASSERT_TRUE(wg::AdsManager::IsInstance());
    const wg::AdIdConfig shipped = wg::AdIdConfig::Load(session.runtime().assets());
    EXPECT_EQ(wg::AdsManager::Instance()->adIds().roomRewardVideoId, shipped.roomRewardVideoId);
    EXPECT_EQ(wg::AdsManager::Instance()->adIds().battleRewardVideoId, shipped.battleRewardVideoId);
    EXPECT_NE(wg::AdsManager::Instance()->gameObject().GetComponent<wg::RewardVideoOverlay>(),
              nullptr);
}

}  // namespace
