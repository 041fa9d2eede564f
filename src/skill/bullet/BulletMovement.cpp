/*
 * Stores a bullet's motion values and moves its transform by velocity times frame time.
 */
#include "skill/bullet/BulletMovement.h"

#include "engine/scene/Transform.h"

namespace wg {

void BulletBaseMovement::SetMoveAccel(eng::Vec3 dir, float speed) {
    accelDir_ = dir;
    accelSpeed_ = speed;
}

void BulletBaseMovement::SetMoveDirAndSpeed(eng::Vec3 dir, float speed) {
    moveDir_ = dir;
    moveSpeed_ = speed;
    finalSpeed_ = dir * speed;
}

void BulletLineMovement::OnUpdate(float dt) {
    finalSpeed_ = moveDir_ * moveSpeed_;
    transform().Translate(finalSpeed_ * dt);
}

void BulletAccelMovement::OnUpdate(float dt) {
    // Velocity grows before the move: at rate 10 and a step of 0.1 it gains 1, already used this
    // frame.
    finalSpeed_ += accelDir_ * (accelSpeed_ * dt);
    transform().Translate(finalSpeed_ * dt);
}

}  // namespace wg
