/*
 * Forwards each answer of a load to the slot as a main-thread step; the cached notice is only
 * logged.
 */
#include "platform/ads/RewardVideoAdListener.h"

#include "engine/core/Log.h"

namespace wg {

void RewardVideoAdListener::OnError(int code, const std::string& message) {
    CSJAds::PostToMainThread(csjMgr_, [code, message](CSJAds& ads) { ads.OnLoadError(code, message); });
}

void RewardVideoAdListener::OnRewardVideoAdLoad(std::shared_ptr<IRewardVideoAd> ad) {
    // `mutable` lets the step move the ad on, so the slot takes over this reference.
    CSJAds::PostToMainThread(csjMgr_, [ad = std::move(ad)](CSJAds& ads) mutable { ads.OnAdLoaded(std::move(ad)); });
}

void RewardVideoAdListener::OnRewardVideoCached() {
    CSJAds::PostToMainThread(csjMgr_, [](CSJAds&) { eng::Log::Info("OnRewardVideoCached"); });
}

}  // namespace wg
