/*
 * Turns a box's authored offset, size and angle into world geometry, and ties its registration and
 * contacts to the collision scene. Both the axis-aligned and the oriented rectangle start from one
 * placement; the first is recomputed on each call, the second is kept until marked dirty. One flag
 * guards adding and removing, so repeated calls do nothing. Removal also ends the contacts that
 * reports have gathered.
 */
#include "collision/QuadTreeColliderBox.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "collision/ColliderScene.h"
#include "engine/scene/GameObject.h"
#include "framework/VectorRotateUtil.h"

namespace wg {

namespace {

// Bodies of the collision scene are collider boxes only.
QuadTreeColliderBox& AsBox(IQuadTreeBody& body) {
    // Checked only in builds with asserts; the cast below verifies nothing itself, so every body
    // passed here must be a collider box.
    assert(dynamic_cast<QuadTreeColliderBox*>(&body) != nullptr &&
           "collider boxes meet only collider boxes: register bodies through QuadTreeColliderBox");
    return static_cast<QuadTreeColliderBox&>(body);
}

}  // namespace

void QuadTreeColliderBox::SetColliderLayerEnum(ColliderLayerEnum layer) {
    if (layer == colliderLayerEnum) {
        return;
    }
    colliderLayerEnum = layer;
    // The new layer is already stored, so exit callbacks read it and not the old one.
    RemoveCollider();
    AddCollider();
}

QuadTreeColliderBox::Placement QuadTreeColliderBox::Place() const {
    const eng::Transform& node = transform();
    const eng::Vec2 p = node.position().xy();
    const eng::Vec3 s = isGlobalScale ? node.lossyScale() : node.localScale();
    Placement placed;
    if (useTransformScale) {
        placed.center = p + eng::Vec2{s.x * offset.x, s.y * offset.y};
        // A mirrored node has a negative scale; the absolute value keeps the size positive: scale
        // -2 and size 3 give 6.
        placed.size = {std::fabs(s.x * size.x), std::fabs(s.y * size.y)};
    } else {
        // The sign of s.x alone flips both axes of the offset: p (10, 0), offset (2, 1) and s.x -1
        // give (8, -1).
        placed.center = s.x >= 0.0f ? p + offset : p - offset;
        placed.size = size;
    }
    placed.angle = obbRotation;
    if (useTransformRotation) {
        const float turn = node.rotation();
        // Turned about the node, not the box's own centre, so an offset box swings around: p (0,
        // 0), offset (2, 0) and 90 degrees give (0, 2).
        placed.center = VectorRotateUtil::RotateRound(placed.center, p, turn);
        placed.angle += turn;
    }
    return placed;
}

eng::Vec2 QuadTreeColliderBox::ColliderCenter() const { return Place().center; }

eng::Vec2 QuadTreeColliderBox::Size() const { return Place().size; }

const eng::Rect& QuadTreeColliderBox::UpdateAABBRect() {
    const Placement placed = Place();
    const eng::Vec2 c = placed.center;
    const eng::Vec2 half = placed.size * 0.5f;
    aabbRect_ = {c.x - half.x, c.y - half.y, placed.size.x, placed.size.y};
    // Without this flag the angle is ignored here. With it, a 4 by 2 box at 90 degrees yields a 2
    // by 4 rectangle.
    if (useOBBCollider) {
        const eng::Rect r = aabbRect_;
        const std::array<eng::Vec2, 4> corners = {eng::Vec2{r.x, r.y}, eng::Vec2{r.xMax(), r.y},
                                                  eng::Vec2{r.xMax(), r.yMax()}, eng::Vec2{r.x, r.yMax()}};
        // Starting from a real corner, not zero, keeps the origin out of the bounds.
        eng::Vec2 lo = VectorRotateUtil::RotateRound(corners[0], c, placed.angle);
        eng::Vec2 hi = lo;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const eng::Vec2 q = VectorRotateUtil::RotateRound(corners[i], c, placed.angle);
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
        }
        aabbRect_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    return aabbRect_;
}

const OBB& QuadTreeColliderBox::RecomputeOBBRect() {
    // UpdateOBBRect now returns this shape until SetOBBDirty or OnPerTickReset; a move in between
    // goes unnoticed.
    obbDirty_ = false;
    const Placement placed = Place();
    const float radians = placed.angle * eng::kDegToRad;
    if (obbRect_) {
        obbRect_->Reset(placed.center, placed.size.x, placed.size.y, radians);
    } else {
        obbRect_.emplace(placed.center, placed.size.x, placed.size.y, radians);
    }
    return *obbRect_;
}

void QuadTreeColliderBox::AddCollider() {
    ColliderScene* scene = ColliderScene::Instance();
    // A hidden box stays out even when its layer is written, so a pooled
    // bullet being set up never collides before it is shown.
    if (scene == nullptr || isAddToColliderScene_ || !isActiveAndEnabled()) {
        return;
    }
    isAddToColliderScene_ = true;
    scene->AddCollider(*this);
}

void QuadTreeColliderBox::RemoveCollider() {
    ColliderScene* scene = ColliderScene::Instance();
    if (scene == nullptr || !isAddToColliderScene_) {
        return;
    }
    // Cleared first, so an exit callback that removes this box again returns at the guard.
    isAddToColliderScene_ = false;
    // Out of the scene's step first, so the exit callbacks cannot bring it back in.
    scene->RemoveCollider(*this);
    OnExitCollider();
}

void QuadTreeColliderBox::OnDestroy() {
    // Must precede clearing the listeners, or they would miss the final exit events.
    RemoveCollider();
    OnColliderEnterEvent.RemoveAllListener();
    OnColliderEvent.RemoveAllListener();
    OnColliderExitEvent.RemoveAllListener();
}

void QuadTreeColliderBox::OnCollider(QuadTreeColliderBox& other) {
    ReportCollider(other, inColliderBodies_.Contains(other));
}

std::int32_t QuadTreeColliderBox::ReportCollider(QuadTreeColliderBox& other, bool inContact) {
    std::int32_t added = -1;
    if (!inContact) {
        // Recorded before the event, so an enter callback already finds the contact. Stay follows
        // in the same call.
        added = inColliderBodies_.Append(other);
        OnColliderEnterEvent.Invoke(&other);
    }
    OnColliderEvent.Invoke(&other);
    return added;
}

void QuadTreeColliderBox::OnExitCollider(QuadTreeColliderBox& other) {
    inColliderBodies_.Remove(other);
    OnColliderExitEvent.Invoke(&other);
}

void QuadTreeColliderBox::OnExitCollider() {
    // Each contact is out of the set before its events, so a callback that ends
    // further contacts of this box (or this box's registration) sees each pair
    // end exactly once on each side.
    inColliderBodies_.Drain([this](QuadTreeColliderBox& other, std::int32_t mirror) {
        OnColliderExitEvent.Invoke(&other);
        // The callback above may have ended the other side already; its exit is raised only if the
        // contact was still there.
        if (other.inColliderBodies_.RemoveMirror(mirror, *this)) {
            other.OnColliderExitEvent.Invoke(this);
        }
    });
}

void QuadTreeColliderBox::OnCollider(IQuadTreeBody& other) { OnCollider(AsBox(other)); }

void QuadTreeColliderBox::OnExitCollider(IQuadTreeBody& other) { OnExitCollider(AsBox(other)); }

}  // namespace wg
