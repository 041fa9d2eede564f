/*
 * Checks the easing curves at their ends, at chosen points between and, for OutBack, along the
 * whole way. EveryEase runs over the full table of curves and holds for each of them, while
 * EaseMidpoint pins single values that tell one curve's shape from another's. Both name their
 * cases through the shared name helper, which is why the case structs carry a name.
 */
#include "engine/anim/Ease.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using eng::Ease;
using ::test::PrintTo;

struct EaseCase {
    const char* name;
    Ease ease;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

// A curve missing from this table is not covered by the end point tests, so a new one needs a row
// here.
const EaseCase kAllEases[] = {
    {"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"OutElastic", Ease::OutElastic}, {"OutBounce", Ease::OutBounce},
};

class EveryEase : public testing::TestWithParam<EaseCase> {};

// The ends are compared exactly, so a finished animation rests on its target and not a rounding
// error beside it. Times outside 0 to 1 are held at the nearer end.
TEST_P(EveryEase, StartsExactlyAtZeroAndEndsExactlyAtOne) {
    const Ease ease = GetParam().ease;
    EXPECT_EQ(eng::Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(eng::Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(eng::Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(eng::Evaluate(ease, 1.5f), 1.0f);
}

// Exact ends alone could hide a formula that misses them and is merely clamped there. A
// ten-thousandth inside either end, the curve must already be within 0.01 of it.
TEST_P(EveryEase, JoinsItsEndPointsWithoutAJump) {
    const Ease ease = GetParam().ease;
    EXPECT_NEAR(eng::Evaluate(ease, 1e-4f), 0.0f, 0.01f);
    EXPECT_NEAR(eng::Evaluate(ease, 1.0f - 1e-4f), 1.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, testing::ValuesIn(kAllEases), test::kCaseName);

struct MidpointCase {
    const char* name;
    Ease ease;
    float t;
    float expected;
};

void PrintTo(const MidpointCase& c, std::ostream* os) { *os << c.name; }

class EaseMidpoint : public testing::TestWithParam<MidpointCase> {};

TEST_P(EaseMidpoint, FollowsItsCurve) {
    EXPECT_NEAR(eng::Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Ease, EaseMidpoint,
                         testing::Values(MidpointCase{"LinearHalf", Ease::Linear, 0.5f, 0.5f},
                                         MidpointCase{"InQuadHalf", Ease::InQuad, 0.5f, 0.25f},
                                         MidpointCase{"OutQuadHalf", Ease::OutQuad, 0.5f, 0.75f},
                                         MidpointCase{"InOutQuadQuarter", Ease::InOutQuad, 0.25f, 0.125f},
                                         MidpointCase{"InOutQuadThreeQuarters", Ease::InOutQuad, 0.75f, 0.875f},
                                         MidpointCase{"InCubicHalf", Ease::InCubic, 0.5f, 0.125f},
                                         MidpointCase{"OutCubicHalf", Ease::OutCubic, 0.5f, 0.875f},
                                         MidpointCase{"InOutCubicThreeQuarters", Ease::InOutCubic, 0.75f, 0.9375f},
                                         MidpointCase{"InSineHalf", Ease::InSine, 0.5f, 0.29289322f},
                                         MidpointCase{"OutSineHalf", Ease::OutSine, 0.5f, 0.70710678f},
                                         MidpointCase{"InOutSineQuarter", Ease::InOutSine, 0.25f, 0.14644661f},
                                         MidpointCase{"InBackDipsBelowZero", Ease::InBack, 0.5f, -0.0876975f},
                                         MidpointCase{"OutBackHalf", Ease::OutBack, 0.5f, 1.0876975f},
                                         MidpointCase{"InOutBackQuarter", Ease::InOutBack, 0.25f, -0.0996818f},
                                         MidpointCase{"OutElasticHalf", Ease::OutElastic, 0.5f, 1.015625f},
                                         MidpointCase{"OutBounceHalf", Ease::OutBounce, 0.5f, 0.765625f}),
                         test::kCaseName);

TEST(OutBack, OvershootsByAboutTenPercentThenSettlesAtOne) {
    float peak = 0.0f;
    float peakAt = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        // The strict comparison keeps the first time at which the highest sample is reached.
        if (eng::Evaluate(Ease::OutBack, t) > peak) {
            peak = eng::Evaluate(Ease::OutBack, t);
            peakAt = t;
        }
    }
    EXPECT_NEAR(peak, 1.0998f, 1e-3f);
    EXPECT_GT(peakAt, 0.5f);
    EXPECT_LT(peakAt, 0.9f);
    // Just before the end the curve is still above one, so it settles from above.
    EXPECT_GT(eng::Evaluate(Ease::OutBack, 0.99f), 1.0f);
    EXPECT_EQ(eng::Evaluate(Ease::OutBack, 1.0f), 1.0f);
}

}  // namespace
