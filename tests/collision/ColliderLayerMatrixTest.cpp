/*
 * Checks which collision layers may meet, across all pairs of layers and for some named ones, and
 * that values outside the enumeration meet nothing.
 */
#include <gtest/gtest.h>

#include "collision/ColliderLayerMatrix.h"

namespace wg {
namespace {

using L = ColliderLayerEnum;
// Valid layers are 0 to kLayers - 1, so kLayers itself already counts as outside.
constexpr int kLayers = ColliderSceneUtil::MaxColliderCount;

TEST(ColliderLayerMatrix, EveryMeetingPairIsSymmetricAndSearchedFromExactlyOneSide) {
    for (int a = 0; a < kLayers; ++a) {
        // A layer that met itself could not be searched from exactly one side.
        EXPECT_FALSE(CanCollide(a, a)) << "layer " << a;
        for (int b = 0; b < kLayers; ++b) {
            EXPECT_EQ(CanCollide(a, b), CanCollide(b, a)) << a << " and " << b;
            if (CanCollide(a, b)) {
                EXPECT_NE(IsNeedCheckColliderLayer(a), IsNeedCheckColliderLayer(b))
                    << a << " and " << b << " would be found twice or never";
            }
        }
    }
}

TEST(ColliderLayerMatrix, HeroMeetsMonstersButNotItsOwnBulletsOrPickups) {
    EXPECT_TRUE(CanCollide(L::Player, L::Enemy));
    EXPECT_TRUE(CanCollide(L::Player, L::EnemyEffect));
    EXPECT_TRUE(CanCollide(L::PlayerEffect, L::ItemBeAtk));
    EXPECT_TRUE(CanCollide(L::PlayerItemCheck, L::Item));
    EXPECT_FALSE(CanCollide(L::Player, L::PlayerEffect));
    EXPECT_FALSE(CanCollide(L::Player, L::Item));
    EXPECT_FALSE(CanCollide(L::PlayerEffect, L::Item));
    EXPECT_FALSE(CanCollide(L::Enemy, L::EnemyEffect));
}

TEST(ColliderLayerMatrix, LayerValuesOutsideTheEnumerationMeetNothing) {
    // Just below, just above and far beyond the valid layers; each is tried as either argument,
    // since both must be range-checked.
    for (const int stray : {-1, kLayers, 1000}) {
        for (int b = 0; b < kLayers; ++b) {
            EXPECT_FALSE(CanCollide(stray, b));
            EXPECT_FALSE(CanCollide(b, stray));
        }
    }
}

}  // namespace
}  // namespace wg
