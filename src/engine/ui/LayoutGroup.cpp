/*
 * Groundwork shared by the concrete groups: it selects the children that take part, finds where
 * their content starts and writes each placement into the child's RectTransform. Setters only mark
 * the layout dirty; children move when a pass calls ArrangeAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include <cassert>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void LayoutGroup::SetPadding(const Padding& padding) {
    padding_ = padding;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    MarkDirty();
}

void LayoutGroup::MarkDirty() const { MarkLayoutDirtyAt(gameObject()); }

RectTransform& LayoutGroup::ownRect() const {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    assert(rect != nullptr && "a layout group needs a RectTransform on its node");
    return *rect;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject().children()) {
        if (!child->activeInHierarchy() || child->IsDestroyed()) continue;
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement does not take its child out of the group.
        if (element != nullptr && element->enabled() && element->ignoreLayout()) continue;
        out.push_back(rect);
    }
    return out;
}

// Changes one axis and writes the other's values back as they were, so the y pass keeps what the x
// pass placed.
void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float size) {
    // Anchored to the group's top-left corner: x grows rightwards, y downwards.
    Vec2 anchorMin = child.anchorMin();
    Vec2 anchorMax = child.anchorMax();
    const float edge = axis == kAxisX ? 0.0f : 1.0f;
    SetAxis(anchorMin, axis, edge);
    SetAxis(anchorMax, axis, edge);
    child.SetAnchors(anchorMin, anchorMax);
    // Both anchors now share one point on this axis, so nothing stretches and sizeDelta is the
    // size itself.
    Vec2 sizeDelta = child.sizeDelta();
    SetAxis(sizeDelta, axis, size);
    child.SetSizeDelta(sizeDelta);
    const float p = AxisOf(child.pivot(), axis);
    Vec2 position = child.anchoredPosition();
    // The position is the pivot's: offset 10, size 40 and pivot 0.5 give x = 10 + 20 = 30, or y =
    // -10 - 20 = -30.
    SetAxis(position, axis, axis == kAxisX ? offset + size * p : -offset - size * (1.0f - p));
    child.SetAnchoredPosition(position);
}

float LayoutGroup::StartOffset(int axis, float contentSize) const {
    const float inner = SizeOf(ownRect().rect(), axis) - padding_.Sum(axis);
    // With 200 inner, 120 of content and a fraction of 0.5, content starts 40 after the padding.
    // Content longer than the inner size makes the difference negative, so a fraction above 0
    // moves the start back.
    return padding_.Leading(axis) + (inner - contentSize) * LeadingFraction(childAlignment_, axis);
}

}  // namespace eng::ui
