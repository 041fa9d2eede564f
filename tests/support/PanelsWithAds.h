#pragma once
// The panel manager and the ad facade as the game sets them up, over an ad
// network that answers as the test scripts it; panels are tapped through the
// dispatcher. Mixed into a fixture after its runtime base:
//
//   class ShopTest : public GameTest, protected PanelsWithAds {
//       ShopTest() { StartGameWithShippedConfig(); InstallPanelsAndAds(); Frames(1); }
//   };
//
// The frame after the install delivers the network's start-up answer.
#include <memory>

#include "engine/ui/UiAutomation.h"
#include "platform/ads/AdsManager.h"
#include "support/SampleAdIds.h"
#include "support/ScriptedRewardVideoNetwork.h"
#include "ui/UIManager.h"

namespace test {

class PanelsWithAds {
protected:
    void InstallPanelsAndAds() {
        wg::UIManager::CreateIns();
        wg::AdsManager::CreateIns(network_, SampleAdIds());
    }

    std::shared_ptr<ScriptedRewardVideoNetwork> network_ = std::make_shared<ScriptedRewardVideoNetwork>();
    eng::ui::UiAutomation ui_;
};

}  // namespace test
