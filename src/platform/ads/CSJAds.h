#pragma once
// The rewarded-video slot over an ad network. One slot: idle -> loading ->
// cached -> showing -> idle (on close or video error); a failed load goes back
// to idle. One load serves everyone who asks while it is outstanding, a cached
// ad answers loads at once, and each ad is shown once.
//
// While the slot lives, every caller gets exactly one answer, on the main
// thread (callers still waiting when it is destroyed get none). Network answers may
// come on any thread; the listeners move each one to the main thread through
// ThreadUtil, where it changes the slot and calls the waiting callbacks in the
// order they were added.
#include <memory>
#include <string>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/ads/AdIdConfig.h"
#include "platform/ads/IAdsInterface.h"
#include "platform/ads/IRewardVideoNetwork.h"

namespace wg {

class CSJAds : public MonoSingleton<CSJAds>, public IAdsInterface {
public:
    // Listeners hold this weakly: an answer arriving after the slot is gone is dropped.
    using WeakRef = std::weak_ptr<CSJAds* const>;

    CSJAds(std::shared_ptr<IRewardVideoNetwork> network, AdIdConfig settings);

    void Init() override;
    bool HasRewardVideo() const override { return rewardAd_ != nullptr; }
    // Null callbacks are allowed: the request is made all the same.
    void LoadRewardVideo(const std::string& id, AdCallback loadCb) override;
    void ShowRewardVideo(const std::string& id, AdCallback showCb) override;

protected:
    void OnDestroyIns() override;

private:
    friend class RewardVideoAdListener;
    friend class RewardAdInteractionListener;

    // Any thread: runs `step` on the main thread in the next frame if the slot still exists.
    static void PostToMainThread(WeakRef slot, std::function<void(CSJAds&)> step);

    // Main-thread steps of the network's answers.
    void OnLoadError(int code, const std::string& message);
    void OnAdLoaded(std::shared_ptr<IRewardVideoAd> ad);
    void OnAdClosed(bool rewardVerified);
    void OnAdVideoError();

    void ReportLoadResult(bool result, int code);
    void ReportCloseResult(bool result, int code);
    RewardVideoRequest MakeRequest(const std::string& codeId) const;

    std::shared_ptr<IRewardVideoNetwork> network_;
    AdIdConfig settings_;
    std::shared_ptr<CSJAds* const> self_;
    std::shared_ptr<IRewardVideoAd> rewardAd_;  // the loaded ad waiting to be shown
    bool rewardVideoInLoading_ = false;
    bool rewardVideoInShow_ = false;
    std::vector<AdCallback> rewardVideoLoadCb_;
    std::vector<AdCallback> rewardVideoCloseCb_;
};

}  // namespace wg
