/*
 * Keeps an oriented box as centre, half size and two cached axes, and tells whether two boxes
 * overlap by comparing their projections along the edge directions of both. UpdateAxis turns the
 * rotation into axes at construction and after a real turn in Reset, so the projections themselves
 * need no trigonometry.
 */
#include "collision/OBB.h"

#include <cmath>

#include "engine/math/PortableMath.h"

namespace wg {

OBB::OBB(eng::Vec2 centerPos, float width, float height, float rotation)
    : OBB(centerPos, eng::Vec2{width * 0.5f, height * 0.5f}, rotation) {}

OBB::OBB(eng::Vec2 centerPos, eng::Vec2 halfSize, float rotation)
    : centerPos_(centerPos), halfSize_(halfSize), rotation_(rotation) {
    UpdateAxis();
}

void OBB::Reset(eng::Vec2 centerPos, float width, float height, float rotation) {
    centerPos_ = centerPos;
    halfSize_ = {width * 0.5f, height * 0.5f};
    const bool turned = std::fabs(rotation_ - rotation) > TinyNum;
    rotation_ = rotation;
    if (turned) {
        UpdateAxis();
    }
}

void OBB::UpdateAxis() {
    const auto [s, c] = eng::math::SinCos(rotation_);
    axis_[0] = {c, s};
    axis_[1] = {-s, c};
}

float OBB::GetProjectionRadius(eng::Vec2 v) const {
    return halfSize_.x * std::fabs(eng::Vec2::Dot(v, axis_[0])) + halfSize_.y * std::fabs(eng::Vec2::Dot(v, axis_[1]));
}

bool CheckOBBCollider(const OBB& a, const OBB& b) {
    const eng::Vec2 d = a.centerPos() - b.centerPos();
    const std::array<eng::Vec2, 4> axes = {a.axis()[0], a.axis()[1], b.axis()[0], b.axis()[1]};
    for (const eng::Vec2 l : axes) {
        // With radii 2 and 1 along l and centres 3 apart, 3 <= 3 separates the boxes; one such
        // axis settles the answer.
        if (a.GetProjectionRadius(l) + b.GetProjectionRadius(l) <= std::fabs(eng::Vec2::Dot(d, l))) {
            return false;
        }
    }
    return true;
}

}  // namespace wg
