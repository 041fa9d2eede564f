/*
 * Checks RotateRound for 2D and 3D vectors, with angles in degrees, about the origin or about a
 * given center. Tables of named cases cover the plain turns, while single tests cover exactness at
 * zero, full turns and centers. Results are compared component by component within a small
 * tolerance, except where an exact result is required.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "framework/VectorRotateUtil.h"
#include "support/CaseName.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using ::test::PrintTo;
using wg::VectorRotateUtil::RotateRound;

constexpr float kTolerance = 1e-5f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

struct Rotate2dCase {
    const char* name;
    // GoogleTest finds this through argument-dependent lookup and prints a failing case by its
    // name.
    friend void PrintTo(const Rotate2dCase& c, std::ostream* os) { *os << c.name; }
    Vec2 vec;
    float angle;
    Vec2 expected;
};

class Rotate2d : public testing::TestWithParam<Rotate2dCase> {};

TEST_P(Rotate2d, TurnsCounterClockwiseKeepingLength) {
    ExpectNear(RotateRound(GetParam().vec, GetParam().angle), GetParam().expected);
}

// Positive angles turn counter-clockwise. For -450, one full turn is dropped and -90 remains,
// which takes (1, 0) to (0, -1).
INSTANTIATE_TEST_SUITE_P(VectorRotateUtil, Rotate2d,
                         testing::Values(Rotate2dCase{"QuarterTurn", {1, 0}, 90, {0, 1}},
                                         Rotate2dCase{"ClockwiseQuarter", {1, 0}, -90, {0, -1}},
                                         Rotate2dCase{"HalfTurnOfLongerVector", {0, 2}, 180, {0, -2}},
                                         Rotate2dCase{"NegativeFullTurnsAreDropped", {1, 0}, -450, {0, -1}},
                                         Rotate2dCase{"ZeroVectorStaysZero", {0, 0}, 30, {0, 0}}),
                         test::kCaseName);

TEST(VectorRotateUtil, ZeroAngleReturnsTheVectorExactly) {
    const Vec2 v{0.1234567f, -7.654321f};
    // Compared with == and no tolerance, so a zero angle must not add any rounding error.
    EXPECT_EQ(RotateRound(v, 0.0f), v);
}

TEST(VectorRotateUtil, AngleAndAngleModulo360GiveTheSameVector) {
    const Vec2 v{3.0f, 1.5f};
    ExpectNear(RotateRound(v, 450.0f), RotateRound(v, 90.0f));
}

TEST(VectorRotateUtil, RotationAboutACenterTurnsTheOffset) {
    // The offset (3, 2) - (2, 2) = (1, 0) turns to (0, 1), and adding the center back gives (2,
    // 3).
    ExpectNear(RotateRound(Vec2{3, 2}, Vec2{2, 2}, 90.0f), Vec2{2, 3});
}

struct Rotate3dCase {
    const char* name;
    friend void PrintTo(const Rotate3dCase& c, std::ostream* os) { *os << c.name; }
    Vec3 vec;
    Vec3 axis;
    float angle;
    Vec3 expected;
};

class Rotate3d : public testing::TestWithParam<Rotate3dCase> {};

TEST_P(Rotate3d, TurnsAboutTheAxis) {
    ExpectNear(RotateRound(GetParam().vec, GetParam().axis, GetParam().angle), GetParam().expected);
}

// The turn follows the right-hand rule, so 90 degrees about +Y takes +X to -Z. The axis may have
// any length, as (0, 0, 5) acts like (0, 0, 1), and a zero axis returns the input instead of
// dividing by its length. In the 180 degree case x flips while z, lying along the axis, stays 2.
INSTANTIATE_TEST_SUITE_P(VectorRotateUtil, Rotate3d,
                         testing::Values(Rotate3dCase{"ViewAxisMatches2d", {1, 0, 0}, {0, 0, 1}, 90, {0, 1, 0}},
                                         Rotate3dCase{"AxisLengthDoesNotMatter", {1, 0, 0}, {0, 0, 5}, 90, {0, 1, 0}},
                                         Rotate3dCase{"AboutYAxis", {1, 0, 0}, {0, 1, 0}, 90, {0, 0, -1}},
                                         Rotate3dCase{"ComponentAlongAxisKept", {1, 0, 2}, {0, 0, 1}, 180, {-1, 0, 2}},
                                         Rotate3dCase{"ZeroAxisLeavesVector", {1, 2, 3}, {0, 0, 0}, 90, {1, 2, 3}}),
                         test::kCaseName);

TEST(VectorRotateUtil, Rotation3dAboutACenterTurnsTheOffset) {
    ExpectNear(RotateRound(Vec3{3, 2, 1}, Vec3{2, 2, 1}, Vec3{0, 0, 1}, 90.0f), Vec3{2, 3, 1});
}

}  // namespace
