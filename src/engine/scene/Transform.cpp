/*
 * Converts between local and world space by walking up the parent chain on every call. Nothing is
 * cached, so a moved parent shows at once and the cost grows with depth.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// A flattened axis cannot be undone, so it maps to 0 instead of infinity.
float SafeInverse(float s) { return std::fabs(s) > 1e-12f ? 1.0f / s : 0.0f; }

}  // namespace

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_->parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

// Scale, then rotation, then offset; InverseTransformPoint must undo them in the opposite order.
Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    const Vec2 rotated = localRotation_ == 0.0f ? scaled : RotateDegrees(scaled, localRotation_);
    const Vec3 inParent{rotated.x + localPosition_.x, rotated.y + localPosition_.y,
                        local.z * localScale_.z + localPosition_.z};
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

// The outermost ancestor is undone first. With no parent or rotation, scale 2 and x offset 5,
// local x 3 becomes 11, and back (11 - 5) / 2 = 3.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentTransform();
    const Vec3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    const Vec2 offset{inParent.x - localPosition_.x, inParent.y - localPosition_.y};
    const Vec2 unrotated = localRotation_ == 0.0f ? offset : RotateDegrees(offset, -localRotation_);
    return {unrotated.x * SafeInverse(localScale_.x), unrotated.y * SafeInverse(localScale_.y),
            (inParent.z - localPosition_.z) * SafeInverse(localScale_.z)};
}

// The node's own rotation and scale do not move its origin, so only the parent's apply.
Vec3 Transform::position() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = ParentTransform();
    localPosition_ = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

// Angles add up without wrapping: 300 under 100 reads 400.
float Transform::rotation() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = ParentTransform();
    localRotation_ = parent != nullptr ? worldDegrees - parent->rotation() : worldDegrees;
}

// Multiplies axis by axis and ignores rotation, so a rotated child of an unevenly scaled parent
// gets only an approximation.
Vec3 Transform::lossyScale() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? Vec3::Scale(parent->lossyScale(), localScale_) : localScale_;
}

// Ignores scale and position, so the length is kept.
Vec2 Transform::TransformDirection(Vec2 local) const {
    const float r = rotation();
    return r == 0.0f ? local : RotateDegrees(local, r);
}

}  // namespace eng
