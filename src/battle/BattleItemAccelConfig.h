#pragma once
#include "engine/json/Reflect.h"

namespace wg {

// How collected pickups fly to the hero: world units per frame step, growing by
// `accelVelocity` per second. A negative start first pushes the pickup away.
struct BattleItemAccelConfig {
    float firstVelocity = 0.0f;
    float accelVelocity = 0.0f;
    ENG_REFLECT(BattleItemAccelConfig, firstVelocity, accelVelocity)
};

}  // namespace wg
