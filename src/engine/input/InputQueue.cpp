/*
 * Subtracts opposing keys per axis and normalizes, so up with right gives about (0.71, 0.71).
 */
#include "engine/input/InputQueue.h"

namespace eng {

Vec2 SteeringFromKeys(bool up, bool down, bool left, bool right) {
    const Vec2 raw{static_cast<float>(right) - static_cast<float>(left),
                   static_cast<float>(up) - static_cast<float>(down)};
    return raw.Normalized();
}

}  // namespace eng
