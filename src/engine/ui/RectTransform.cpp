/*
 * Turns anchors, pivot, offset and size delta into a rectangle and converts points between screen,
 * canvas and element space. The setters store a value and mark the canvas dirty; the laid-out size
 * and the node position follow only when Compute runs. Compute needs the parent's rectangle, so a
 * parent has to be placed before its children.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Canvas.h"

namespace eng::ui {
namespace {

// Only the direct parent counts: if that node has no RectTransform the result is nullptr, and
// nodes further up are not tried.
const RectTransform* ParentRect(const GameObject& node) {
    const GameObject* parent = node.parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

// The point `anchoredPosition` is measured from, and the anchors' span, on
// `axis` of `parentRect`.
struct AnchorFrame {
    float reference;
    float span;
};

// For a parent from 0 to 200, anchors 0.25 and 0.75 and pivot 0.5, lo is 50 and hi 150, so the
// reference is 100 and the span 100. With equal anchors the span is 0 and the pivot no longer
// affects the reference.
AnchorFrame FrameIn(const RectPlacement& placement, const Rect& parentRect, int axis) {
    const float parentMin = MinOf(parentRect, axis);
    const float parentSize = SizeOf(parentRect, axis);
    const float lo = parentMin + parentSize * AxisOf(placement.anchorMin, axis);
    const float hi = parentMin + parentSize * AxisOf(placement.anchorMax, axis);
    return {lo + (hi - lo) * AxisOf(placement.pivot, axis), hi - lo};
}

}  // namespace

// Continuing with reference 100 and span 100: a size delta of -20 and an anchored position of 10
// give an extent of 80, the pivot at 110 and the lower edge at 110 - 80 * 0.5 = 70.
PlacedRect PlaceInParent(const RectPlacement& placement, const Rect& parentRect) {
    Vec2 min;
    Vec2 size;
    Vec2 pivotPosition;
    for (int axis : {kAxisX, kAxisY}) {
        const AnchorFrame frame = FrameIn(placement, parentRect, axis);
        const float extent = frame.span + AxisOf(placement.sizeDelta, axis);
        const float at = frame.reference + AxisOf(placement.anchoredPosition, axis);
        SetAxis(size, axis, extent);
        SetAxis(pivotPosition, axis, at);
        SetAxis(min, axis, at - extent * AxisOf(placement.pivot, axis));
    }
    return {{min.x, min.y, size.x, size.y}, pivotPosition};
}

// Setting an equal value returns early, so it asks for no layout pass.
void RectTransform::Set(Vec2& field, Vec2 value) {
    if (field == value) return;
    field = value;
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMin(Vec2 v) { Set(anchorMin_, v); }
void RectTransform::SetAnchorMax(Vec2 v) { Set(anchorMax_, v); }
void RectTransform::SetPivot(Vec2 v) { Set(pivot_, v); }
void RectTransform::SetAnchoredPosition(Vec2 v) { Set(anchoredPosition_, v); }
void RectTransform::SetSizeDelta(Vec2 v) { Set(sizeDelta_, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Set(anchorMin_, min);
    Set(anchorMax_, max);
}

// Uses the current pivot, so set the pivot first: changing it afterwards shifts the insets. Insets
// of 10 left and 30 right with pivot 0.5 give a size delta of -40 and a position of -10; in a
// parent 200 wide that spans 10 to 170.
void RectTransform::SetStretch(Vec2 insetMin, Vec2 insetMax) {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With stretched anchors the pivot decides how the insets shift the centre.
    SetSizeDelta(-(insetMin + insetMax));
    SetAnchoredPosition({insetMin.x * (1.0f - pivot_.x) - insetMax.x * pivot_.x,
                         insetMin.y * (1.0f - pivot_.y) - insetMax.y * pivot_.y});
}

// Without a parent element the span is 0 and the delta is the size itself. With a span of 100, a
// size of 160 stores a delta of 60; a stretched element therefore changes size again when its
// parent does.
void RectTransform::SetSizeOnAxis(int axis, float size) {
    const RectTransform* parent = ParentRect(gameObject());
    const float span = parent != nullptr ? FrameIn(placement(), parent->rect(), axis).span : 0.0f;
    Vec2 delta = sizeDelta_;
    SetAxis(delta, axis, size - span);
    SetSizeDelta(delta);
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeOnAxis(kAxisX, size.x);
    SetSizeOnAxis(kAxisY, size.y);
}

// The pivot position can serve directly as the local position because the parent's own space has
// its origin at the parent's pivot. The node's z is kept, and nothing is marked dirty here.
void RectTransform::Compute(const Rect& parentRect) {
    const PlacedRect placed = PlaceInParent(placement(), parentRect);
    rectInParent_ = placed.rect;
    size_ = {placed.rect.width, placed.rect.height};
    const Vec3 local = transform().localPosition();
    transform().SetLocalPosition({placed.pivotPosition.x, placed.pivotPosition.y, local.z});
}

// Goes from own space to world and back into the canvas's space, which cancels the canvas's own
// transform. Without a canvas the corners stay in world space.
std::array<Vec2, 4> RectTransform::CanvasCorners() const {
    const Rect r = rect();
    const std::array<Vec2, 4> local = {Vec2{r.x, r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()},
                                       Vec2{r.xMax(), r.y}};
    const Canvas* c = canvas();
    std::array<Vec2, 4> out;
    for (std::size_t i = 0; i < local.size(); ++i) {
        const Vec3 world = transform().TransformPoint(Vec3(local[i]));
        out[i] = c != nullptr ? c->transform().InverseTransformPoint(world).xy() : world.xy();
    }
    return out;
}

// Starts from a real corner, not from zero, so the box does not stretch to the origin. A rotated
// element gets a box larger than itself.
Rect RectTransform::canvasRect() const {
    const auto corners = CanvasCorners();
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectTransform::screenRect() const {
    const Rect r = canvasRect();
    const Canvas* c = canvas();
    const float s = c != nullptr ? c->scaleFactor() : 1.0f;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// The way back from CanvasCorners: screen to canvas, to world, to own space. Without a canvas the
// screen point is taken as a world point.
Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* c = canvas();
    const Vec3 world =
        c != nullptr ? c->transform().TransformPoint(Vec3(c->ScreenToCanvas(screenPoint))) : Vec3(screenPoint);
    return transform().InverseTransformPoint(world).xy();
}

// Undoes the placement step: with the reference at 100, a point at 130 in the parent's space gives
// 30. Without a parent element the current position comes back, so assigning the result changes
// nothing.
Vec2 RectTransform::AnchoredPositionAt(Vec2 screenPoint) const {
    const RectTransform* parent = ParentRect(gameObject());
    if (parent == nullptr) return anchoredPosition_;
    const Vec2 local = parent->ScreenToLocal(screenPoint);
    const Rect parentRect = parent->rect();
    return {local.x - FrameIn(placement(), parentRect, kAxisX).reference,
            local.y - FrameIn(placement(), parentRect, kAxisY).reference};
}

// Testing in own space checks a rotated element against its true outline, not its bounding box.
bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const { return rect().Contains(ScreenToLocal(screenPoint)); }

Canvas* RectTransform::canvas() const {
    for (const GameObject* node = &gameObject(); node != nullptr; node = node->parent()) {
        if (Canvas* c = node->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

void RectTransform::MarkLayoutDirty() {
    if (Canvas* c = canvas()) c->MarkLayoutDirty();
}

RectTransform& CreateElement(GameObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
}

// Looks at `node` alone; without a RectTransform there, no pass is requested.
void MarkLayoutDirtyAt(const GameObject& node) {
    if (RectTransform* rect = node.GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

// An empty path means `from` itself.
RectTransform* FindRect(const GameObject& from, std::string_view path) {
    const GameObject* node = path.empty() ? &from : from.Find(path);
    return node != nullptr ? node->GetComponent<RectTransform>() : nullptr;
}

}  // namespace eng::ui
