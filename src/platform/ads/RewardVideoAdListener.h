#pragma once
// Receives one load's answer from the ad network (any thread) and hands it to
// the slot on the main thread.
#include "platform/ads/CSJAds.h"

namespace wg {

class RewardVideoAdListener : public IRewardVideoLoadListener {
public:
    explicit RewardVideoAdListener(CSJAds::WeakRef csjMgr) : csjMgr_(std::move(csjMgr)) {}

    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(std::shared_ptr<IRewardVideoAd> ad) override;
    void OnRewardVideoCached() override;

private:
    CSJAds::WeakRef csjMgr_;
};

}  // namespace wg
