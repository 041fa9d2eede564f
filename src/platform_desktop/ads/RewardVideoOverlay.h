#pragma once
// The full-screen overlay of the desktop network's simulated video, kept as
// state the screen draws (countdown, close button) plus the close tap. The
// countdown runs on unscaled time: the battle behind the overlay may be paused
// or at double speed. Lives on the ad facade's node. Main thread.
#include <memory>

#include "engine/scene/Component.h"
#include "platform_desktop/ads/DesktopRewardVideoNetwork.h"

namespace wg {

class RewardVideoOverlay : public eng::Component {
public:
    explicit RewardVideoOverlay(std::shared_ptr<DesktopRewardVideoNetwork> network);

    // The video to draw; nullptr while the overlay is hidden.
    const SimulatedRewardVideo* video() const;
    // The close button: false while it is not shown.
    bool TapClose();

protected:
    void Update() override;

private:
    std::shared_ptr<DesktopRewardVideoNetwork> network_;
};

}  // namespace wg
