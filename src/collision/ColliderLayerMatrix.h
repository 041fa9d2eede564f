#pragma once
// Which layers meet. The matrix is fixed: symmetric, no layer meets itself, and
// every meeting pair has exactly one active layer, so each touching pair is
// found once per frame, by the search of its active box.
#include <array>

#include "collision/ColliderLayerEnum.h"

namespace wg {

using ColliderMatrix =
    std::array<std::array<bool, ColliderSceneUtil::MaxColliderCount>, ColliderSceneUtil::MaxColliderCount>;

namespace detail {

constexpr void SetColliderMatrix(ColliderMatrix& m, ColliderLayerEnum a, ColliderLayerEnum b) {
    m[static_cast<int>(a)][static_cast<int>(b)] = true;
    m[static_cast<int>(b)][static_cast<int>(a)] = true;
}

constexpr ColliderMatrix BuildColliderMatrix() {
    using L = ColliderLayerEnum;
    ColliderMatrix m{};
    SetColliderMatrix(m, L::Player, L::Enemy);
    SetColliderMatrix(m, L::Player, L::EnemyEffect);
    SetColliderMatrix(m, L::PlayerEffect, L::Enemy);
    SetColliderMatrix(m, L::PlayerEffect, L::ItemBeAtk);
    SetColliderMatrix(m, L::PlayerItemCheck, L::Item);
    return m;
}

}  // namespace detail

inline constexpr ColliderMatrix kColliderMatrix = detail::BuildColliderMatrix();

// The layers whose boxes search the tree, in search order.
inline constexpr std::array<ColliderLayerEnum, 3> kNeedCheckColliderLayer = {
    ColliderLayerEnum::Player, ColliderLayerEnum::PlayerEffect, ColliderLayerEnum::PlayerItemCheck};

constexpr bool IsLayerValue(int layer) { return layer >= 0 && layer < ColliderSceneUtil::MaxColliderCount; }

// Layer values outside the enumeration (a mis-authored template) meet nothing.
constexpr bool CanCollide(int a, int b) { return IsLayerValue(a) && IsLayerValue(b) && kColliderMatrix[a][b]; }

constexpr bool CanCollide(ColliderLayerEnum a, ColliderLayerEnum b) {
    return CanCollide(static_cast<int>(a), static_cast<int>(b));
}

constexpr bool IsNeedCheckColliderLayer(int layer) {
    for (const ColliderLayerEnum active : kNeedCheckColliderLayer) {
        if (static_cast<int>(active) == layer) {
            return true;
        }
    }
    return false;
}

}  // namespace wg
