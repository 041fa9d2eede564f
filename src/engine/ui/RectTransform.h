#pragma once
// A screen element's rectangle inside its parent element. Anchors are
// normalised points of the parent rectangle (0 = left or bottom edge, 1 = right
// or top edge); when both anchors of an axis are equal the element has a fixed
// size on it, otherwise it stretches with the parent. The pivot is the
// normalised point of the element that `anchoredPosition` places, measured from
// the pivot-weighted point between the anchors; `sizeDelta` is the size beyond
// the anchors' span. Units are canvas units (reference pixels).
//
// The rectangle is computed by the layout pass (late in the frame, or at once
// through LayoutRebuilder::ForceRebuild); it then also sets the node's
// transform position to the pivot, so animate `anchoredPosition` rather than
// the transform. Scale and rotation of the transform are left alone and show in
// the canvas and screen queries.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiReflect.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class Canvas;

// What places an element in its parent, with the defaults of a new element.
struct RectPlacement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    ENG_REFLECT(RectPlacement, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)
};

// The element's rectangle in `parentRect`'s space and where its pivot lands:
// the layout pass's anchor maths, for measuring authored trees without a scene.
struct PlacedRect {
    Rect rect;
    Vec2 pivotPosition;
};
PlacedRect PlaceInParent(const RectPlacement& placement, const Rect& parentRect);

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Fills the parent, inset by `insetMin` (left, bottom) and `insetMax` (right, top).
    void SetStretch(Vec2 insetMin = {}, Vec2 insetMax = {});
    // Makes the element `size` large with its current anchors (the size delta
    // absorbs the anchors' span of the parent's last laid-out size).
    void SetSize(Vec2 size);
    void SetSizeOnAxis(int axis, float size);

    // Results of the last layout pass.
    // In the element's own space: the pivot is the origin.
    Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // In the parent element's own space.
    Rect rectInParent() const { return rectInParent_; }
    // The size the layout prefers for this element (text, layout group or
    // layout element), from the last layout pass.
    Vec2 preferredSize() const { return preferredSize_; }

    // Corners in canvas space (origin at the canvas's bottom-left), through the
    // transforms: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> CanvasCorners() const;
    // Bounding boxes of those corners, in canvas units and in screen pixels.
    Rect canvasRect() const;
    Rect screenRect() const;
    // A screen point (pixels, origin bottom-left) in the element's own space.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    // The anchored position that puts the pivot under `screenPoint` (a joystick
    // base appearing where the finger went down), from the last layout pass.
    Vec2 AnchoredPositionAt(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // The canvas this element is drawn on: the nearest one up the tree.
    Canvas* canvas() const;
    // Asks for a layout pass of this element's canvas this frame.
    void MarkLayoutDirty();

    ENG_REFLECT_MEMBERS(RectTransform, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

private:
    friend class LayoutRebuilder;

    // Places the element in `parentRect` (the parent's own-space rectangle).
    void Compute(const Rect& parentRect);
    RectPlacement placement() const { return {anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_}; }
    void Set(Vec2& field, Vec2 value);

    Vec2 anchorMin_ = RectPlacement{}.anchorMin;
    Vec2 anchorMax_ = RectPlacement{}.anchorMax;
    Vec2 pivot_ = RectPlacement{}.pivot;
    Vec2 anchoredPosition_ = RectPlacement{}.anchoredPosition;
    Vec2 sizeDelta_ = RectPlacement{}.sizeDelta;

    Vec2 size_{};
    Rect rectInParent_{};
    Vec2 preferredSize_{};
};

// A new child node with a RectTransform, for building screens in code.
RectTransform& CreateElement(GameObject& parent, std::string name);
// Asks for a layout pass of the canvas `node` is on (a changed text, spacing...).
void MarkLayoutDirtyAt(const GameObject& node);
// The RectTransform on the node at `path` below `from`, or nullptr.
RectTransform* FindRect(const GameObject& from, std::string_view path);

}  // namespace eng::ui
