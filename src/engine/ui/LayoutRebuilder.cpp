/*
 * Lays out a subtree in repeated walks. ComputeTree first refreshes the rectangles from the
 * anchors; then, for each axis, ComputePreferred gathers sizes from the leaves up and ApplyAxis
 * fits and places from the top down. The x axis is finished before y starts, because the heights
 * of wrapped text and flexible grids depend on final widths. The walks hand results on through the
 * RectTransforms: groups and fitters read the preferred sizes stored there.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::ui {
namespace {

// Includes children marked `ignoreLayout`, which groups skip: they still need rectangles. A child
// without a RectTransform is passed over together with everything below it.
template <class Visit>
void ForEachLaidOutChild(const RectTransform& node, Visit&& visit) {
    for (const auto& child : node.gameObject().children()) {
        if (!child->activeInHierarchy() || child->IsDestroyed()) continue;
        if (RectTransform* rect = child->GetComponent<RectTransform>()) visit(*rect);
    }
}

template <class T>
T* EnabledOn(const GameObject& node) {
    T* c = node.GetComponent<T>();
    return c != nullptr && c->enabled() ? c : nullptr;
}

}  // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& root) {
    if (Canvas* c = root.canvas(); c != nullptr && c->layoutDirty()) {
        c->RebuildIfDirty();
        return;
    }
    RebuildSubtree(root);
}

void LayoutRebuilder::RebuildSubtree(RectTransform& root) {
    if (!root.gameObject().activeInHierarchy()) return;
    const GameObject* parent = root.gameObject().parent();
    const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    // Without a RectTransform on the parent, the root is laid out against a default Rect.
    const Rect inParent = parentRect != nullptr ? parentRect->rect() : Rect{};
    ComputeTree(root, inParent);
    for (int axis : {kAxisX, kAxisY}) {
        ComputePreferred(root, axis);
        ApplyAxis(root, inParent, axis);
    }
}

void LayoutRebuilder::ComputeTree(RectTransform& node, const Rect& parentRect) {
    node.Compute(parentRect);
    const Rect own = node.rect();
    ForEachLaidOutChild(node, [&](RectTransform& child) { ComputeTree(child, own); });
}

void LayoutRebuilder::ComputePreferred(RectTransform& node, int axis) {
    // Children go first, because a group's preferred size is built from theirs.
    ForEachLaidOutChild(node, [axis](RectTransform& child) { ComputePreferred(child, axis); });
    SetAxis(node.preferredSize_, axis, PreferredOf(node, axis));
}

// The first match wins: a LayoutElement's set size, then a group, then text, and last the current
// size. A LayoutElement that leaves this axis negative still lets the group or text decide.
float LayoutRebuilder::PreferredOf(const RectTransform& node, int axis) {
    const GameObject& go = node.gameObject();
    if (const auto* element = EnabledOn<LayoutElement>(go); element != nullptr && element->PreferredOn(axis) >= 0.0f) {
        return element->PreferredOn(axis);
    }
    if (const auto* group = EnabledOn<LayoutGroup>(go)) return group->PreferredSize(axis);
    if (const auto* text = EnabledOn<Text>(go)) {
        // Wrapped text is as tall as its lines at the width the x pass gave it.
        return axis == kAxisX ? text->PreferredSize(0.0f).x : text->PreferredSize(node.rect().width).y;
    }
    return SizeOf(node.rect(), axis);
}

void LayoutRebuilder::ApplyAxis(RectTransform& node, const Rect& parentRect, int axis) {
    // The parent's group may just have moved or resized this node, so its rectangle is refreshed
    // before it is used.
    node.Compute(parentRect);
    const GameObject& go = node.gameObject();
    if (const auto* fitter = EnabledOn<ContentSizeFitter>(go); fitter != nullptr && fitter->Fits(axis)) {
        node.SetSizeOnAxis(axis, AxisOf(node.preferredSize_, axis));
        // The fitted size must be in the rectangle before the group below arranges children inside
        // it.
        node.Compute(parentRect);
    }
    if (auto* group = EnabledOn<LayoutGroup>(go)) group->ArrangeAxis(axis);
    const Rect own = node.rect();
    ForEachLaidOutChild(node, [&](RectTransform& child) { ApplyAxis(child, own, axis); });
}

}  // namespace eng::ui
