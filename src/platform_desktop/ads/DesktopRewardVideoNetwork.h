#pragma once
// The ad network of desktop builds: every load succeeds, and a shown ad is a
// SimulatedRewardVideo that RewardVideoOverlay plays. Answers come from a
// worker thread after a short delay, like the real SDK's.
//
// Create it with std::make_shared: its ads refer back to it weakly. Requests
// and ActiveVideo are for the main thread.
#include <chrono>
#include <memory>

#include "platform/ads/IRewardVideoNetwork.h"
#include "platform_desktop/ads/AdAnswerWorker.h"
#include "platform_desktop/ads/SimulatedRewardVideo.h"

namespace wg {

struct DesktopAdOptions {
    std::chrono::milliseconds answerDelay{300};
    SimulatedVideoTiming video;
};

class DesktopRewardVideoNetwork : public IRewardVideoNetwork,
                                  public std::enable_shared_from_this<DesktopRewardVideoNetwork> {
public:
    explicit DesktopRewardVideoNetwork(DesktopAdOptions options = {});

    void Init(const std::string& appId, InitCallback done) override;
    void LoadRewardVideoAd(const RewardVideoRequest& request,
                           std::shared_ptr<IRewardVideoLoadListener> listener) override;
    void Shutdown() override;

    // The video on screen, or nullptr when none is. Ask each frame: the next
    // show replaces it.
    SimulatedRewardVideo* ActiveVideo();
    // Blocks until every answer given so far reached its listener.
    void WaitUntilIdle() { worker_.WaitUntilIdle(); }

private:
    class Ad;

    void Play(const std::shared_ptr<IRewardAdInteractionListener>& listener);

    DesktopAdOptions options_;
    AdAnswerWorker worker_;
    // Replaced by the next show, never while its own callback runs.
    std::unique_ptr<SimulatedRewardVideo> video_;
};

}  // namespace wg
