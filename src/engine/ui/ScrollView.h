#pragma once
// A viewport onto larger content, dragged along the enabled axes and held so
// that the content never leaves a gap at an edge. The viewport (usually with a
// RectMask) and the content are paths below the scroll view; the content must
// be a child of the viewport.
//
// Normalised position: x 0 shows the content's left edge and 1 its right
// edge; y 0 shows its bottom and 1 its top. Content no larger than the
// viewport sits at the left and the top.
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

class RectTransform;

class ScrollView : public Component, public IPointerDragHandler {
public:
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void SetAxes(bool horizontal, bool vertical);

    RectTransform* viewport() const;
    RectTransform* content() const;

    Vec2 normalizedPosition() const;
    // Jumps there at once (clamped to 0..1), stopping a running scroll.
    void SetNormalizedPosition(Vec2 position);
    // Glides there (clamped to 0..1) over `seconds` of unscaled time, easing
    // out cubically, so a paused battle still scrolls its lists; 0 jumps.
    // Dragging or a jump stops the glide.
    void ScrollTo(Vec2 position, float seconds);
    bool isGliding() const;

    void OnBeginDrag(const PointerEventData&) override { StopGlide(); }
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData&) override {}

    ENG_REFLECT_MEMBERS(ScrollView, viewport, content, horizontal, vertical)

protected:
    void OnDisable() override { StopGlide(); }

private:
    struct Frame {
        RectTransform* viewport;
        RectTransform* content;
        Rect view;  // the viewport's own rectangle
        Rect area;  // the content's rectangle in the viewport
    };
    // Both elements with up-to-date rectangles, or empty (logged) when missing.
    bool CurrentFrame(Frame& frame) const;
    void Apply(Vec2 position);
    // Moves the content's lower-left corner to `min`, within the limits.
    static void MoveContent(const Frame& frame, Vec2 min, bool horizontal, bool vertical);
    void StopGlide();

    std::string viewport_ = "Viewport";
    std::string content_ = "Viewport/Content";
    bool horizontal_ = false;
    bool vertical_ = true;

    TweenHandle glide_;
};

}  // namespace eng::ui
