#pragma once
// The desktop network's simulated video on screen: a full-screen overlay over
// every panel with the video's countdown, and the close button once the video
// may be closed, tapped like any button. The countdown runs on unscaled time:
// the battle behind the overlay may be paused or at double speed. It sits on a
// root canvas of its own in the persistent scene. Main thread.
#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "platform_desktop/ads/DesktopRewardVideoNetwork.h"

namespace eng {
class GameObject;
class Scene;
namespace ui {
class Text;
}
}  // namespace eng

namespace wg {

class RewardVideoOverlay : public eng::Component {
public:
    static constexpr std::string_view kNodeName = "RewardVideoOverlay";
    // The close button below the overlay's canvas, for taps by path (--click).
    static constexpr std::string_view kCloseButtonPath = "Screen/Close";
    static constexpr int kSortingOrder = 300;  // over the panels, the cross-fade and the loading screen

    static RewardVideoOverlay& Create(eng::Scene& scene, std::shared_ptr<DesktopRewardVideoNetwork> network);

    explicit RewardVideoOverlay(std::shared_ptr<DesktopRewardVideoNetwork> network);

    // The video shown; nullptr while the overlay is hidden.
    const SimulatedRewardVideo* video() const;
    // What the close button does: false while it is not shown.
    bool TapClose();

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(const SimulatedRewardVideo* video);

    std::shared_ptr<DesktopRewardVideoNetwork> network_;
    eng::Handle<eng::GameObject> screen_;
    eng::Handle<eng::GameObject> closeButton_;
    eng::Handle<eng::GameObject> earlyCloseHint_;
    eng::Handle<eng::ui::Text> countdown_;
};

}  // namespace wg
