#pragma once
// The developers' gallery (`--scene Gallery`): every widget kind of the screens
// laid out on one 720 x 1280 screen with short labels, and each message panel
// open, shown at half size in a slot of its own. A panel that closed (the
// toast and the notification close themselves; a tap closes the others) opens
// again within a second, and a cost label floats up every two seconds, so a
// look at any moment shows them all.
//
// Scene layout below the root: Widgets/Texts/SpriteText, whose digit glyphs
// come from code; Widgets/Effects/Cost, where the cost labels appear;
// Panels/<Slot>/Stage, where the panels open; Panels/NoticeSlot/Stage/Samples, which
// gets one notification row of each kind.
#include "engine/coro/Coroutine.h"
#include "engine/scene/Component.h"

namespace eng {
class ComponentRegistry;
class SceneManager;
}  // namespace eng

namespace wg::app {

class GalleryScene : public eng::Component {
public:
    static constexpr float kReopenSeconds = 1.0f;
    static constexpr float kCostSeconds = 2.0f;
    static constexpr int kCostAmount = 500;

protected:
    void Start() override;

private:
    void OpenClosedPanels();
    // Once the notification is open: rows cloned from its own row template.
    eng::Coroutine AddNoticeSamples();
    void FloatCost();
};

void RegisterGalleryComponents(eng::ComponentRegistry& registry);
// The gallery scene, built from "Scenes/Gallery".
void RegisterGalleryScene(eng::SceneManager& scenes);

}  // namespace wg::app
