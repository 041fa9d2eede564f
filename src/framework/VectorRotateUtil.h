#pragma once
// Rotations for skill aiming and formations. Angles are in degrees, positive
// counter-clockwise (about the view axis in 2D; right-hand rule in 3D).
#include "engine/core/Math.h"

namespace wg::VectorRotateUtil {

// An angle of exactly 0 returns `vec` bit for bit.
eng::Vec2 RotateRound(eng::Vec2 vec, float angle);
eng::Vec2 RotateRound(eng::Vec2 pos, eng::Vec2 center, float angle);

// Rotation about `axis` (need not be unit length). A zero axis leaves `vec` unchanged.
eng::Vec3 RotateRound(eng::Vec3 vec, eng::Vec3 axis, float angle);
eng::Vec3 RotateRound(eng::Vec3 pos, eng::Vec3 center, eng::Vec3 axis, float angle);

}  // namespace wg::VectorRotateUtil
