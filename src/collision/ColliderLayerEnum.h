#pragma once
// The collision layers; the values are authored into object templates.
#include <cstdint>

namespace wg {

enum class ColliderLayerEnum : std::int32_t {
    None = 0,
    Player = 1,           // the hero's body box
    PlayerEffect = 2,     // the hero's bullets and skill effects
    Enemy = 3,            // monsters
    EnemyEffect = 4,      // monsters' bullets and skill effects
    PlayerItemCheck = 5,  // the hero's pickup box and magnet boxes
    Item = 6,             // pickups
    ItemBeAtk = 7,        // pickups collected by being hit
};

namespace ColliderSceneUtil {
// The number of layers, and so the side of the layer matrix.
inline constexpr int MaxColliderCount = 8;
}  // namespace ColliderSceneUtil

}  // namespace wg
