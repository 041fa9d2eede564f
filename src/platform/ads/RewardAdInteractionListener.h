#pragma once
// Receives one ad's playback notices from the ad network (any thread). Its
// state is kept on the main thread: every notice is handed over there first.
#include <functional>
#include <memory>

#include "platform/ads/CSJAds.h"

namespace wg {

class RewardAdInteractionListener : public IRewardAdInteractionListener,
                                    public std::enable_shared_from_this<RewardAdInteractionListener> {
public:
    explicit RewardAdInteractionListener(CSJAds::WeakRef csjMgr) : csjMgr_(std::move(csjMgr)) {}

    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnVideoComplete() override;
    void OnSkippedVideo() override;
    void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) override;
    void OnAdClose() override;
    void OnVideoError() override;

private:
    void Post(std::function<void(CSJAds&, RewardAdInteractionListener&)> step);
    void PostLog(std::string message);

    CSJAds::WeakRef csjMgr_;
    // Main thread only.
    bool isCompleteVideo_ = false;
    // An ad answers its viewer once; a close after a video error (or a second
    // close) must not touch the slot, which may hold the next ad by then.
    bool answered_ = false;
};

}  // namespace wg
