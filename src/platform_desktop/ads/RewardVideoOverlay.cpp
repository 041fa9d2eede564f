#include "platform_desktop/ads/RewardVideoOverlay.h"

#include <cassert>

#include "engine/runtime/Runtime.h"

namespace wg {

RewardVideoOverlay::RewardVideoOverlay(std::shared_ptr<DesktopRewardVideoNetwork> network)
    : network_(std::move(network)) {
    assert(network_ && "RewardVideoOverlay shows the desktop network's videos: pass that network");
}

const SimulatedRewardVideo* RewardVideoOverlay::video() const {
    return network_->ActiveVideo();
}

bool RewardVideoOverlay::TapClose() {
    SimulatedRewardVideo* video = network_->ActiveVideo();
    return video != nullptr && video->Close();
}

void RewardVideoOverlay::Update() {
    if (SimulatedRewardVideo* video = network_->ActiveVideo())
        video->Advance(eng::Runtime::Get().time().unscaledDeltaTime());
}

}  // namespace wg
