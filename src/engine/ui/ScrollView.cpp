/*
 * Scrolls by shifting the content's anchored position, with MoveContent as the one place that
 * enforces the limits. Jumps and glides reach it through Apply, which turns a normalised position
 * into a corner; a drag hands it a corner directly. Both start from CurrentFrame, which supplies
 * the elements and their rectangles. A jump, a new glide or the start of a drag first stops the
 * running glide, so two movements do not compete.
 */
#include "engine/ui/ScrollView.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {
namespace {

// Hidden length of the content on `axis`: how far it can travel.
float Hidden(const Rect& view, const Rect& area, int axis) { return SizeOf(area, axis) - SizeOf(view, axis); }

}  // namespace

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

RectTransform* ScrollView::viewport() const { return FindRect(gameObject(), viewport_); }

RectTransform* ScrollView::content() const { return FindRect(gameObject(), content_); }

bool ScrollView::CurrentFrame(Frame& frame) const {
    frame.viewport = viewport();
    frame.content = content();
    if (frame.viewport == nullptr || frame.content == nullptr) {
        Log::Warning("滚动视图缺少视口或内容 {}", gameObject().name());
        return false;
    }
    // The content's rectangle is in its parent's space, so it can be compared with the viewport's
    // only when the viewport is that parent.
    if (frame.content->gameObject().parent() != &frame.viewport->gameObject()) {
        Log::Warning("滚动视图的内容不在视口下 {}", gameObject().name());
        return false;
    }
    // A move changes the anchored position at once but the rectangle only at layout. Without this,
    // a second move in one frame would measure from the old rectangle and add its shift twice.
    if (Canvas* c = frame.viewport->canvas()) c->RebuildIfDirty();
    frame.view = frame.viewport->rect();
    frame.area = frame.content->rectInParent();
    return true;
}

Vec2 ScrollView::normalizedPosition() const {
    Frame f;
    if (!CurrentFrame(f)) return {};
    Vec2 out;
    for (int axis : {kAxisX, kAxisY}) {
        const float hidden = Hidden(f.view, f.area, axis);
        const float resting = axis == kAxisX ? 0.0f : 1.0f;
        // With a viewport from 0 to 100 and content 300 long starting at -50, 200 is hidden and
        // the result is 50 / 200 = 0.25.
        SetAxis(out, axis, hidden > 0.0f ? (MinOf(f.view, axis) - MinOf(f.area, axis)) / hidden : resting);
    }
    return out;
}

void ScrollView::MoveContent(const Frame& f, Vec2 min, bool horizontal, bool vertical) {
    Vec2 shift;
    for (int axis : {kAxisX, kAxisY}) {
        if (!(axis == kAxisX ? horizontal : vertical)) continue;
        const float viewMin = MinOf(f.view, axis);
        const float hidden = Hidden(f.view, f.area, axis);
        float target = AxisOf(min, axis);
        if (hidden > 0.0f) {
            // In that example the corner may lie from -200 (far edges meet) to 0 (near edges
            // meet).
            target = Clamp(target, viewMin - hidden, viewMin);
        } else {
            // Short content rests against the left or the top edge.
            target = axis == kAxisX ? viewMin : viewMin - hidden;
        }
        // A difference is enough, since corner and anchored position move by the same amount
        // whatever the anchors and pivot.
        SetAxis(shift, axis, target - MinOf(f.area, axis));
    }
    f.content->SetAnchoredPosition(f.content->anchoredPosition() + shift);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    StopGlide();
    Apply(position);
}

// Must not stop the glide: the tween calls this at its own steps.
void ScrollView::Apply(Vec2 position) {
    Frame f;
    if (!CurrentFrame(f)) return;
    Vec2 min;
    for (int axis : {kAxisX, kAxisY}) {
        const float n = Clamp(AxisOf(position, axis), 0.0f, 1.0f);
        SetAxis(min, axis, MinOf(f.view, axis) - n * Hidden(f.view, f.area, axis));
    }
    MoveContent(f, min, horizontal_, vertical_);
}

void ScrollView::ScrollTo(Vec2 position, float seconds) {
    if (seconds <= 0.0f) {
        SetNormalizedPosition(position);
        return;
    }
    StopGlide();
    const Vec2 to{Clamp(position.x, 0.0f, 1.0f), Clamp(position.y, 0.0f, 1.0f)};
    // The tween's callbacks hold a plain `this`; the handle lets the tween check that the view
    // still exists.
    const Handle<ScrollView> self(this);
    glide_ = Runtime::Get()
                 .tweens()
                 .To(
                     TweenTarget{this, [self] { return self.IsAlive(); }}, [this] { return normalizedPosition(); },
                     [this](Vec2 v) { Apply(v); }, to, seconds)
                 .SetEase(Ease::OutCubic)
                 .SetUpdate(/*unscaled=*/true);
}

bool ScrollView::isGliding() const { return Runtime::Get().tweens().IsActive(glide_); }

void ScrollView::StopGlide() {
    if (!glide_.IsNull()) Runtime::Get().tweens().Kill(glide_);
    glide_ = {};
}

// Converting both points makes the movement canvas units: at scale 2, 20 pixels move the content
// 10. Each event starts from the limited corner, so dragging past an edge builds up no distance to
// undo.
void ScrollView::OnDrag(const PointerEventData& data) {
    Frame f;
    if (!CurrentFrame(f)) return;
    const Vec2 now = f.viewport->ScreenToLocal(data.position);
    const Vec2 before = f.viewport->ScreenToLocal(data.position - data.delta);
    MoveContent(f, Vec2{f.area.x, f.area.y} + (now - before), horizontal_, vertical_);
}

}  // namespace eng::ui
