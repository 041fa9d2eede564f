/*
 * Pins three behaviours of the oriented box: the separating-axis overlap test, the half width of
 * its shadow on an axis, and what Reset recomputes. Overlap and Reset run from tables of named
 * rows. A size given as two floats is the full extent, one given as a Vec2 is the half extent, and
 * rotations are in radians.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "collision/OBB.h"
#include "support/CaseName.h"

namespace wg {
namespace {

using ::test::PrintTo;

constexpr float kQuarterTurn = std::numbers::pi_v<float> * 0.5f;
constexpr float kEighthTurn = std::numbers::pi_v<float> * 0.25f;

struct OverlapCase {
    std::string name;
    OBB a;
    OBB b;
    bool overlap;
};

class OBBOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OBBOverlapTest, SeparatingAxesDecideOverlapAndTouchingCountsAsApart) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(CheckOBBCollider(c.a, c.b), c.overlap);
    // The answer must not depend on which box comes first.
    EXPECT_EQ(CheckOBBCollider(c.b, c.a), c.overlap);
}

// For the diamond at (1.15, 1.15), the distance along its own diagonal axis is 1.63, more than the
// half shadows 0.5 + 0.71, so the boxes are apart. The half-size box turned upright reaches y = 2
// and the box above starts at 1.9; read as full sizes it would stop at 1 and miss.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OBBOverlapTest,
    ::testing::Values(
        OverlapCase{"UnitBoxesExactlyOneApartAlongX", OBB({0, 0}, 1, 1, 0), OBB({1, 0}, 1, 1, 0), false},
        OverlapCase{"UnitBoxesPointNineNineApartAlongX", OBB({0, 0}, 1, 1, 0), OBB({0.99f, 0}, 1, 1, 0), true},
        OverlapCase{"UnitBoxesExactlyOneApartAlongY", OBB({0, 0}, 1, 1, 0), OBB({0, 1}, 1, 1, 0), false},
        // The AABBs of these two overlap, but an axis of the turned box separates them.
        OverlapCase{"DiamondBesideCornerOnlyByItsBounds", OBB({0, 0}, 1, 1, 0), OBB({1.15f, 1.15f}, 1, 1, kEighthTurn),
                    false},
        OverlapCase{"DiamondReachingIntoBox", OBB({0, 0}, 1, 1, 0), OBB({1.1f, 0}, 1, 1, kEighthTurn), true},
        // A 4 x 0.5 bar turned upright misses a box beside its unturned extent.
        OverlapCase{"UprightBarMissesBoxBesideIt", OBB({0, 0}, 4, 0.5f, kQuarterTurn), OBB({1.5f, 0}, 1, 1, 0), false},
        OverlapCase{"HalfSizeBoxTurnedUprightReachesBoxAbove", OBB({0, 0}, eng::Vec2{2, 0.25f}, kQuarterTurn),
                    OBB({0, 2.4f}, 1, 1, 0), true}),
    test::kCaseName);

// After the quarter turn the 2-long side lies along y, so the half shadows are 0.5 on x and 1 on
// y.
TEST(OBB, ProjectionRadiusIsHalfTheShadowOfTheTurnedBox) {
    const OBB bar({0, 0}, 2.0f, 1.0f, kQuarterTurn);
    EXPECT_NEAR(bar.GetProjectionRadius({1, 0}), 0.5f, 1e-6f);
    EXPECT_NEAR(bar.GetProjectionRadius({0, 1}), 1.0f, 1e-6f);
}

struct ResetCase {
    std::string name;
    float rotationChange;
    bool axesRecomputed;
};

class OBBResetTest : public ::testing::TestWithParam<ResetCase> {};

TEST_P(OBBResetTest, AxesFollowOnlyRotationChangesAboveTinyNum) {
    OBB box({0, 0}, 1, 1, 1.0f);
    const auto before = box.axis();
    const float rotation = 1.0f + GetParam().rotationChange;
    box.Reset({3, 4}, 2, 6, rotation);

    OBB fresh({3, 4}, 2, 6, rotation);
    EXPECT_EQ(box.axis() == fresh.axis(), GetParam().axesRecomputed);
    EXPECT_EQ(box.axis() == before, !GetParam().axesRecomputed);
    EXPECT_EQ(box.centerPos(), (eng::Vec2{3, 4}));
    EXPECT_EQ(box.halfSize(), (eng::Vec2{1, 3}));
    // The new rotation is stored even in the row where the axes are kept.
    EXPECT_EQ(box.rotation(), rotation);
}

INSTANTIATE_TEST_SUITE_P(Rotations, OBBResetTest,
                         ::testing::Values(ResetCase{"HalfTinyNumKeepsAxes", 0.0000005f, false},
                                           ResetCase{"ThreeTinyNumsTurnAxes", 0.000003f, true},
                                           ResetCase{"QuarterTurnTurnsAxes", kQuarterTurn, true}),
                         test::kCaseName);

}  // namespace
}  // namespace wg
