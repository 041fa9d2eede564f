#include "platform/ads/RewardVideoAdListener.h"

namespace wg {

void RewardVideoAdListener::OnError(int code, const std::string& message) {
    CSJAds::PostToMainThread(csjMgr_,
                             [code, message](CSJAds& ads) { ads.OnLoadError(code, message); });
}

void RewardVideoAdListener::OnRewardVideoAdLoad(std::shared_ptr<IRewardVideoAd> ad) {
    CSJAds::PostToMainThread(
        csjMgr_, [ad = std::move(ad)](CSJAds& ads) mutable { ads.OnAdLoaded(std::move(ad)); });
}

}  // namespace wg
