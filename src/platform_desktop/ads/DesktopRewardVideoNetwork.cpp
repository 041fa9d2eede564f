/*
 * Simulates a reward video network and answers through a worker thread, not from inside the call.
 * Loading makes an ad that refers weakly to its network; showing it makes Play replace the current
 * simulated video, whose two callbacks post completion and closing to the listener. Each posted
 * answer holds the listener, keeping it alive until the answer is delivered or dropped. After
 * Shutdown further answers are ignored.
 */
#include "platform_desktop/ads/DesktopRewardVideoNetwork.h"

#include <cassert>

namespace wg {
namespace {

constexpr int kRewardAmount = 1;
constexpr const char* kRewardName = "模拟奖励";

}  // namespace

class DesktopRewardVideoNetwork::Ad : public IRewardVideoAd {
public:
    explicit Ad(std::weak_ptr<DesktopRewardVideoNetwork> network) : network_(std::move(network)) {}

    void SetRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> listener) override {
        listener_ = std::move(listener);
    }

    void ShowRewardVideoAd() override {
        assert(listener_ && "set the ad's interaction listener before showing it");
        // Once the network is gone, showing the ad does nothing and no listener call follows.
        if (const auto network = network_.lock()) network->Play(listener_);
    }

    // The simulation has no ad material to describe.
    std::map<std::string, std::string> GetMediaExtraInfo() const override { return {}; }

private:
    // Weak, so an ad that is still held does not keep the network and its worker thread alive.
    std::weak_ptr<DesktopRewardVideoNetwork> network_;
    std::shared_ptr<IRewardAdInteractionListener> listener_;
};

DesktopRewardVideoNetwork::DesktopRewardVideoNetwork(DesktopAdOptions options)
    : options_(options), worker_(options.answerDelay) {}

void DesktopRewardVideoNetwork::Init(const std::string& /*appId*/, InitCallback done) {
    worker_.Post([done = std::move(done)] { done(true, "桌面模拟广告"); });
}

void DesktopRewardVideoNetwork::LoadRewardVideoAd(const RewardVideoRequest& /*request*/,
                                                  std::shared_ptr<IRewardVideoLoadListener> listener) {
    assert(!weak_from_this().expired() &&
           "create DesktopRewardVideoNetwork with std::make_shared: its ads refer back to it");
    auto ad = std::make_shared<Ad>(weak_from_this());
    // Both calls sit in one answer, so no other answer from this worker can come between them.
    worker_.Post([listener = std::move(listener), ad = std::move(ad)] {
        listener->OnRewardVideoAdLoad(ad);
        listener->OnRewardVideoCached();
    });
}

void DesktopRewardVideoNetwork::Shutdown() { worker_.Stop(); }

SimulatedRewardVideo* DesktopRewardVideoNetwork::ActiveVideo() {
    // A closed video stays in video_ until the next Play replaces it, so it is filtered out here.
    return video_ && !video_->closed() ? video_.get() : nullptr;
}

void DesktopRewardVideoNetwork::Play(const std::shared_ptr<IRewardAdInteractionListener>& listener) {
    video_ = std::make_unique<SimulatedRewardVideo>(
        options_.video,
        [this, listener] {
            worker_.Post([listener] {
                listener->OnVideoComplete();
                listener->OnRewardVerify(true, kRewardAmount, kRewardName);
            });
        },
        [this, listener](bool rewardGranted) {
            worker_.Post([listener, rewardGranted] {
                // Without a reward the listener hears of the skip first and the close second;
                // otherwise only the close.
                if (!rewardGranted) listener->OnSkippedVideo();
                listener->OnAdClose();
            });
        });
    worker_.Post([listener] { listener->OnAdShow(); });
}

}  // namespace wg
