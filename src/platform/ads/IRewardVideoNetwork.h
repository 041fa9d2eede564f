#pragma once
// What CSJAds needs from a rewarded-video ad network: the real SDK on the
// device, a simulation on the desktop, a scripted double in tests. Requests are
// made on the main thread; listener calls may come on any thread, as a real SDK
// makes them.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace wg {

enum class AdOrientation { Vertical, Horizontal };

struct RewardVideoRequest {
    std::string codeId;
    bool supportDeepLink = true;
    int imageAcceptedWidth = 1080;  // pixels
    int imageAcceptedHeight = 1920;
    std::string userId;
    std::string mediaExtra;
    AdOrientation orientation = AdOrientation::Vertical;
};

class IRewardAdInteractionListener {
public:
    virtual ~IRewardAdInteractionListener() = default;

    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnSkippedVideo() = 0;
    virtual void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoError() = 0;
};

// One loaded ad; shown at most once.
class IRewardVideoAd {
public:
    virtual ~IRewardVideoAd() = default;

    virtual void SetRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> listener) = 0;
    virtual void ShowRewardVideoAd() = 0;
    virtual std::map<std::string, std::string> GetMediaExtraInfo() const = 0;
};

class IRewardVideoLoadListener {
public:
    virtual ~IRewardVideoLoadListener() = default;

    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<IRewardVideoAd> ad) = 0;
    // The ad's material is on the device; the ad was already handed over.
    virtual void OnRewardVideoCached() = 0;
};

class IRewardVideoNetwork {
public:
    using InitCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~IRewardVideoNetwork() = default;

    virtual void Init(const std::string& appId, InitCallback done) = 0;
    virtual void LoadRewardVideoAd(const RewardVideoRequest& request,
                                   std::shared_ptr<IRewardVideoLoadListener> listener) = 0;
    // Stops answering: no listener is called once this returns. Called before the
    // runtime that receives the answers goes away.
    virtual void Shutdown() = 0;
};

}  // namespace wg
