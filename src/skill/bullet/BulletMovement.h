#pragma once
// How a bullet flies, a component beside the bullet on its template. The base
// keeps the direction, speed and acceleration and moves nothing; the bullet
// steps it each frame in play, after its own life rule.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wg {

class BulletBaseMovement : public eng::Component {
public:
    virtual void SetMoveDir(eng::Vec3 dir) { SetMoveDirAndSpeed(dir, moveSpeed_); }
    virtual void SetMoveSpeed(float speed) { SetMoveDirAndSpeed(moveDir_, speed); }
    // `dir` unit length; `speed` in world units per second squared.
    virtual void SetMoveAccel(eng::Vec3 dir, float speed);
    // Resets the applied velocity to dir × speed.
    virtual void SetMoveDirAndSpeed(eng::Vec3 dir, float speed);
    virtual void SetMoveAngleSpeed(float speed) { moveSpeed_ = speed; }
    virtual void OnUpdate(float /*dt*/) {}

    eng::Vec3 moveDir() const { return moveDir_; }
    float moveSpeed() const { return moveSpeed_; }
    eng::Vec3 accelDir() const { return accelDir_; }
    float accelSpeed() const { return accelSpeed_; }
    // The velocity actually applied, world units per second.
    eng::Vec3 finalSpeed() const { return finalSpeed_; }

protected:
    eng::Vec3 moveDir_;
    float moveSpeed_ = 0.0f;
    eng::Vec3 accelDir_;
    float accelSpeed_ = 0.0f;
    eng::Vec3 finalSpeed_;
};

// Constant velocity.
class BulletLineMovement final : public BulletBaseMovement {
public:
    void OnUpdate(float dt) override;
};

// Velocity grows along the acceleration; a new direction starts it over.
class BulletAccelMovement final : public BulletBaseMovement {
public:
    void OnUpdate(float dt) override;
};

}  // namespace wg
