#pragma once
// The oriented box of the narrow phase and its separating-axis overlap test.
#include <array>

#include "engine/core/Math.h"

namespace wg {

class OBB {
public:
    // Rotation changes at or below this many radians keep the cached axes.
    static constexpr float TinyNum = 0.000001f;

    // `rotation` in radians, counter-clockwise.
    OBB(eng::Vec2 centerPos, float width, float height, float rotation);
    OBB(eng::Vec2 centerPos, eng::Vec2 halfSize, float rotation);

    // Re-aims the box; the axes are recomputed only when the rotation really changed.
    void Reset(eng::Vec2 centerPos, float width, float height, float rotation);
    void UpdateAxis();
    // Half the length of the box's shadow on a line along `v` (a unit vector).
    float GetProjectionRadius(eng::Vec2 v) const;

    eng::Vec2 centerPos() const { return centerPos_; }
    eng::Vec2 halfSize() const { return halfSize_; }
    float rotation() const { return rotation_; }
    const std::array<eng::Vec2, 2>& axis() const { return axis_; }

private:
    eng::Vec2 centerPos_;
    eng::Vec2 halfSize_;
    float rotation_ = 0.0f;
    std::array<eng::Vec2, 2> axis_{};
};

// Separating axes: boxes whose shadows only touch on some axis count as apart.
bool CheckOBBCollider(const OBB& a, const OBB& b);

}  // namespace wg
