#pragma once
// A world with the ad facade over a scripted network, and a recorder of the
// answers each caller receives.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/CSJAds.h"
#include "support/SampleAdIds.h"
#include "support/ScriptedRewardVideoNetwork.h"
#include "support/TestSupport.h"

namespace test {

class AdsTest : public RuntimeTest {
protected:
    void SetUp() override {
        wg::AdsManager::CreateIns(network_, SampleAdIds());
        Frames(1);  // the SDK start-up answer
    }

    wg::CSJAds& ads() { return *wg::CSJAds::Instance(); }
    wg::AdsManager& manager() { return *wg::AdsManager::Instance(); }
    ScriptedRewardVideoNetwork& network() { return *network_; }

    // Logs each answer as "<caller>=<result>/<code>".
    wg::AdCallback Answer(std::string caller) {
        return [this, caller = std::move(caller)](bool result, int code) {
            answers_.Add(caller + "=" + (result ? "true" : "false") + "/" + std::to_string(code));
        };
    }
    std::string answers() const { return answers_.Joined(); }

    eng::LogCapture log_;
    CallLog answers_;
    std::shared_ptr<ScriptedRewardVideoNetwork> network_ = std::make_shared<ScriptedRewardVideoNetwork>();
};

}  // namespace test
