/*
 * Rotates 2D vectors through their polar angle and 3D vectors about an axis. The overloads with a
 * center rotate the offset from it and add the center back.
 */
#include "framework/VectorRotateUtil.h"

#include "engine/math/PortableMath.h"

namespace wg::VectorRotateUtil {
namespace {

eng::Vec3 Cross(eng::Vec3 a, eng::Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(eng::Vec3 a, eng::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

eng::Vec2 RotateRound(eng::Vec2 vec, float angle) {
    // The trigonometry below would round even an unturned vector.
    if (angle == 0.0f) return vec;
    // fmod keeps the sign of the angle: -450 becomes -90.
    const float turned = eng::math::Fmod(angle, 360.0f) * eng::kDegToRad + eng::math::Atan2(vec.y, vec.x);
    // Rotation keeps the length, so (2, 0) turned by 90 comes out at about (0, 2).
    const float length = vec.Length();
    return {length * eng::math::Cos(turned), length * eng::math::Sin(turned)};
}

eng::Vec2 RotateRound(eng::Vec2 pos, eng::Vec2 center, float angle) {
    return center + RotateRound(pos - center, angle);
}

eng::Vec3 RotateRound(eng::Vec3 vec, eng::Vec3 axis, float angle) {
    const float axisLength = axis.Length();
    // Guards the division below, which has no usable direction for a length near 0.
    if (axisLength < 1e-6f) return vec;
    // The formula needs a unit axis: (0, 0, 2) becomes (0, 0, 1).
    const eng::Vec3 k = axis * (1.0f / axisLength);
    const float radians = angle * eng::kDegToRad;
    const auto [s, c] = eng::math::SinCos(radians);
    // Rodrigues' rotation formula.
    return vec * c + Cross(k, vec) * s + k * (Dot(k, vec) * (1.0f - c));
}

eng::Vec3 RotateRound(eng::Vec3 pos, eng::Vec3 center, eng::Vec3 axis, float angle) {
    return center + RotateRound(pos - center, axis, angle);
}

}  // namespace wg::VectorRotateUtil
