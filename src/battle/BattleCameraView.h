#pragma once
// The battle camera: an orthographic view of fixed height whose width follows
// the portrait screen's aspect (width / height).
#include "engine/core/Math.h"

namespace wg {

inline constexpr float kBattleCameraOrthographicSize = 8.0f;  // half the view height, world units
// The widest portrait screen the battle is laid out for (3:4 tablets); phones
// are narrower and see less, so content sized for this fits every device.
inline constexpr float kBattleWidestAspect = 0.75f;

constexpr eng::Vec2 BattleCameraViewSize(float aspect) {
    return {2.0f * kBattleCameraOrthographicSize * aspect, 2.0f * kBattleCameraOrthographicSize};
}

}  // namespace wg
