#pragma once
// Position, rotation about the view axis and scale of a node, local to its
// parent; world values are derived through the parents. Rotation is in
// degrees, counter-clockwise. A negative x scale mirrors.
#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // The product of the scales up the parent chain.
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // A direction rotated into world space (no scale).
    Vec2 TransformDirection(Vec2 local) const;

    void Translate(Vec3 delta) { SetPosition(position() + delta); }

private:
    const Transform* ParentTransform() const;

    GameObject* owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace eng
