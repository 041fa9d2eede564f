/*
 * Walks each canvas's tree depth first and lists its visible graphics with screen corners and
 * clip. A node comes before its children and siblings keep their order, so the list runs from
 * bottom to top.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {
namespace {

void Collect(const GameObject& node, const Canvas& canvas, std::optional<Rect> clip, std::vector<UiDrawItem>& out) {
    if (!node.activeInHierarchy() || node.IsDestroyed()) return;
    const RectTransform* rect = node.GetComponent<RectTransform>();
    // A node without a rectangle ends the walk for its whole subtree.
    if (rect == nullptr) return;
    // Walked in place: a per-node list of graphics would allocate every frame.
    for (const auto& component : node.components()) {
        const auto* g = dynamic_cast<const Graphic*>(component.get());
        // Skips only this graphic; the node's children are still visited.
        if (g == nullptr || !g->enabled() || g->DrawColor().a <= 0.0f) continue;
        UiDrawItem item{g, {}, clip, canvas.sortingOrder()};
        const auto corners = rect->CanvasCorners();
        for (std::size_t i = 0; i < corners.size(); ++i) item.corners[i] = canvas.CanvasToScreen(corners[i]);
        out.push_back(item);
    }
    if (const RectMask* mask = node.GetComponent<RectMask>(); mask != nullptr && mask->enabled()) {
        const Rect own = rect->screenRect();
        // Applied after the node's own graphics, so a mask clips its children but not itself.
        // Nested masks intersect: x spans 0 to 100 and 50 to 200 leave 50 to 100.
        clip = clip ? clip->Overlap(own) : own;
    }
    for (const auto& child : node.children()) Collect(*child, canvas, clip, out);
}

}  // namespace

std::vector<UiDrawItem> CollectUiDrawList() {
    std::vector<UiDrawItem> out;
    for (Canvas* canvas : Runtime::Get().ui().BackToFront()) AppendCanvasDrawItems(*canvas, out);
    return out;
}

void AppendCanvasDrawItems(Canvas& canvas, std::vector<UiDrawItem>& out) {
    // Must come before the walk, which reads the laid-out rectangles.
    canvas.RebuildIfDirty();
    Collect(canvas.gameObject(), canvas, std::nullopt, out);
}

}  // namespace eng::ui
