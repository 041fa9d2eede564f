/*
 * Walks the canvases front to back and each node tree against its drawing order, and stops at the
 * first node that accepts the point. Conditions that rule out a whole subtree are tested before
 * its children, the node's own graphic last.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {
namespace {

bool PassesThrough(const GameObject& node) {
    for (const CanvasGroup* g : node.GetComponents<CanvasGroup>()) {
        if (g->enabled() && !g->blocksRaycasts()) return true;
    }
    return false;
}

bool IsTarget(const GameObject& node) {
    for (const Graphic* g : node.GetComponents<Graphic>()) {
        if (g->enabled() && g->raycastTarget()) return true;
    }
    return false;
}

GameObject* HitIn(GameObject& node, Vec2 point) {
    if (!node.activeInHierarchy() || node.IsDestroyed() || PassesThrough(node)) return nullptr;
    const RectTransform* rect = node.GetComponent<RectTransform>();
    const RectMask* mask = node.GetComponent<RectMask>();
    // A mask on a node without a RectTransform has no area to show, so its whole subtree is out of
    // reach.
    if (mask != nullptr && mask->enabled() && (rect == nullptr || !rect->ContainsScreenPoint(point))) return nullptr;
    const auto& children = node.children();
    // Children are tried before this node's own rectangle is tested, so one that sticks out of its
    // parent can still be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (GameObject* hit = HitIn(**it, point)) return hit;
    }
    if (rect != nullptr && IsTarget(node) && rect->ContainsScreenPoint(point)) return &node;
    return nullptr;
}

}  // namespace

GameObject* RaycastTopmost(Vec2 screenPoint) {
    for (Canvas* canvas : Runtime::Get().ui().FrontToBack()) {
        // The hit test reads rectangles, which a pending layout may still move.
        canvas->RebuildIfDirty();
        if (GameObject* hit = HitIn(canvas->gameObject(), screenPoint)) return hit;
    }
    return nullptr;
}

}  // namespace eng::ui
