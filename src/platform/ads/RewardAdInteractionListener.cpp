/*
 * Turns one ad's playback notices into main-thread steps. The reward verdict is only remembered
 * when it comes; the close step passes it to the slot, while a video error reports failure at
 * once. Whichever of close and error runs first settles the ad, and the other notices are just
 * logged.
 */
#include "platform/ads/RewardAdInteractionListener.h"

#include "engine/core/Log.h"

namespace wg {

void RewardAdInteractionListener::OnAdShow() { PostLog("rewardVideoAd show"); }

void RewardAdInteractionListener::OnAdVideoBarClick() { PostLog("rewardVideoAd bar click"); }

void RewardAdInteractionListener::OnVideoComplete() { PostLog("rewardVideoAd complete"); }

void RewardAdInteractionListener::OnSkippedVideo() { PostLog("rewardVideoAd skip"); }

void RewardAdInteractionListener::OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) {
    // The name is captured by value, since the step runs after this call has returned.
    Post([rewardVerify, rewardAmount, rewardName](CSJAds&, RewardAdInteractionListener& self) {
        eng::Log::Info("rewardVideoAd verify:{} amount:{} name:{}", rewardVerify, rewardAmount, rewardName);
        self.isCompleteVideo_ = rewardVerify;
    });
}

void RewardAdInteractionListener::OnAdClose() {
    Post([](CSJAds& ads, RewardAdInteractionListener& self) {
        eng::Log::Info("rewardVideoAd close");
        if (self.answered_) return;
        self.answered_ = true;
        // Without an earlier positive verdict the flag is still false, so an ad closed early earns
        // no reward.
        ads.OnAdClosed(self.isCompleteVideo_);
    });
}

void RewardAdInteractionListener::OnVideoError() {
    Post([](CSJAds& ads, RewardAdInteractionListener& self) {
        if (self.answered_) return;
        self.answered_ = true;
        ads.OnAdVideoError();
    });
}

void RewardAdInteractionListener::Post(std::function<void(CSJAds&, RewardAdInteractionListener&)> step) {
    // The step shares ownership of the listener, because closing the ad releases it and may drop
    // the last other reference. shared_from_this needs a listener owned by a shared_ptr, as CSJAds
    // creates it.
    CSJAds::PostToMainThread(csjMgr_,
                             [self = shared_from_this(), step = std::move(step)](CSJAds& ads) { step(ads, *self); });
}

void RewardAdInteractionListener::PostLog(std::string message) {
    Post([message = std::move(message)](CSJAds&, RewardAdInteractionListener&) { eng::Log::Info("{}", message); });
}

}  // namespace wg
