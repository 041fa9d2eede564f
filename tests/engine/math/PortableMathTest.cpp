// The portable maths against the C library within its stated accuracy, its
// special values, and pinned bits: a change to any of these changes every
// recorded battle's replay.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/math/PortableMath.h"
#include "support/CaseName.h"

namespace {

namespace m = eng::math;

// Distance in float steps between two finite floats of any sign.
std::int64_t UlpDistance(float a, float b) {
    // Maps float bits to integers in numeric order. Positive floats already sort by their bits;
    // negative ones sort backwards, so they are mirrored below zero. Both zeros map to 0, and the
    // smallest negative float, 0x80000001, maps to -1, which puts it two steps from the smallest
    // positive one.
    auto ordered = [](float f) {
        const auto bits = static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(f));
        return bits & 0x80000000 ? 0x80000000 - bits : bits;
    };
    // The subtraction is done in 64 bits, since two finite floats of opposite sign can lie further
    // apart than 32 signed bits can hold. Example: 1.0f is 0x3F800000 and the next float
    // 0x3F800001, so their distance is 1.
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

struct UnaryCase {
    std::string name;
    std::function<float(float)> ours;
    // Computed in double so that its own error is far below one float step; rounding it to float
    // then gives a fit value to compare with.
    std::function<double(double)> reference;
    float from;
    float to;
};

class PortableMathAccuracy : public ::testing::TestWithParam<UnaryCase> {};

// Walks the range evenly and keeps only the largest distance and where it occurred, so a failing
// function reports one line with its worst argument and not thousands.
TEST_P(PortableMathAccuracy, WithinOneUlpOfTheTrueValue) {
    const UnaryCase& c = GetParam();
    constexpr int kSamples = 40000;
    std::int64_t worst = 0;
    float worstAt = c.from;
    for (int i = 0; i <= kSamples; ++i) {
        // The loop includes i = kSamples, so both ends are tested. For Sin from -50 to 50 the step
        // is 100 / 40000 = 0.0025.
        const float x = c.from + (c.to - c.from) * (static_cast<float>(i) / kSamples);
        const float expected = static_cast<float>(c.reference(x));
        const float got = c.ours(x);
        // Near a zero of the function a float ulp is tiny; an absolute bound applies there.
        if (std::fabs(expected) < 1.0e-6f) {
            EXPECT_NEAR(got, expected, 1.0e-7f) << c.name << "(" << x << ")";
            continue;
        }
        const std::int64_t d = UlpDistance(got, expected);
        if (d > worst) {
            worst = d;
            worstAt = x;
        }
    }
    EXPECT_LE(worst, 1) << c.name << " worst at " << worstAt;
}

// Wide ranges use coarse steps, so separate narrow cases sample the delicate places: sine near 0,
// logarithm near its zero at 1, and sine and cosine at arguments up to 1e5, where removing whole
// turns costs accuracy. Exp stays between -87 and 88 because its result leaves the normal float
// range just outside. PowCube includes negative bases, which are valid only with whole exponents.
INSTANTIATE_TEST_SUITE_P(
    Functions, PortableMathAccuracy,
    ::testing::Values(UnaryCase{"Sin", m::Sin, [](double x) { return std::sin(x); }, -50.0f, 50.0f},
                      UnaryCase{"SinSmall", m::Sin, [](double x) { return std::sin(x); }, -1.0e-3f, 1.0e-3f},
                      UnaryCase{"SinLarge", m::Sin, [](double x) { return std::sin(x); }, 9.0e4f, 1.0e5f},
                      UnaryCase{"Cos", m::Cos, [](double x) { return std::cos(x); }, -50.0f, 50.0f},
                      UnaryCase{"CosLarge", m::Cos, [](double x) { return std::cos(x); }, -1.0e5f, -9.0e4f},
                      UnaryCase{"Atan", m::Atan, [](double x) { return std::atan(x); }, -100.0f, 100.0f},
                      UnaryCase{"AtanNearOne", m::Atan, [](double x) { return std::atan(x); }, 0.9f, 1.1f},
                      UnaryCase{"Exp", m::Exp, [](double x) { return std::exp(x); }, -87.0f, 88.0f},
                      UnaryCase{"ExpSmall", m::Exp, [](double x) { return std::exp(x); }, -1.0f, 1.0f},
                      UnaryCase{"Log", m::Log, [](double x) { return std::log(x); }, 1.0e-6f, 1.0e6f},
                      UnaryCase{"LogNearOne", m::Log, [](double x) { return std::log(x); }, 0.5f, 2.0f},
                      UnaryCase{"PowHalf", [](float x) { return m::Pow(x, 0.5f); },
                                [](double x) { return std::pow(x, 0.5); }, 0.0f, 1000.0f},
                      UnaryCase{"PowOfTwo", [](float x) { return m::Pow(2.0f, x); },
                                [](double x) { return std::pow(2.0, x); }, -100.0f, 100.0f},
                      UnaryCase{"PowCube", [](float x) { return m::Pow(x, 3.0f); },
                                [](double x) { return std::pow(x, 3.0); }, -30.0f, 30.0f}),
    test::kCaseName);

TEST(PortableMath, Atan2CoversEveryQuadrantWithinOneUlp) {
    std::int64_t worst = 0;
    for (int i = -60; i <= 60; ++i) {
        for (int j = -60; j <= 60; ++j) {
            // Different factors for y and x keep the grid off the exact diagonals. Index 0 on
            // either axis still covers the axes and the origin.
            const float y = static_cast<float>(i) * 0.37f;
            const float x = static_cast<float>(j) * 0.41f;
            const auto expected = static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
            // On this grid it holds only for y = 0 with x >= 0, where the angle is exactly 0. The
            // smallest other angle is about 0.37 / 24.6 = 0.015.
            if (std::fabs(expected) < 1.0e-6f) {
                EXPECT_NEAR(m::Atan2(y, x), expected, 1.0e-7f);
            } else {
                worst = std::max(worst, UlpDistance(m::Atan2(y, x), expected));
            }
        }
    }
    EXPECT_LE(worst, 1);
}

// Compares bit patterns because == treats -0 and +0 as equal. Code may then switch between the
// joint and the separate calls without changing a result.
TEST(PortableMath, SinCosAgreesWithSinAndCos) {
    for (float x : {-1.0e5f, -7.5f, -0.0f, 0.3f, 1.5707964f, 3.1415927f, 12345.678f}) {
        const auto [s, c] = m::SinCos(x);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(s), std::bit_cast<std::uint32_t>(m::Sin(x))) << x;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(c), std::bit_cast<std::uint32_t>(m::Cos(x))) << x;
    }
}

TEST(PortableMath, SpecialValuesFollowTheCLibrary) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float got;
        float expected;
    };
    // These comparisons are exact, with no tolerance. Fmod keeps the sign of its first argument,
    // so -370 by 360 gives -10 and not 350. Pow with exponent 0 is 1 even for NaN. From 2^23
    // upwards every float is whole, so Floor must return 1e10 unchanged and must not pass it
    // through a 32-bit integer.
    const Case cases[] = {
        {"Atan2(+0, -0)", m::Atan2(0.0f, -0.0f), m::kPi},
        {"Atan2(-0, -1)", m::Atan2(-0.0f, -1.0f), -m::kPi},
        {"Atan2(1, 0)", m::Atan2(1.0f, 0.0f), static_cast<float>(std::atan2(1.0, 0.0))},
        {"Atan2(-inf, inf)", m::Atan2(-inf, inf), static_cast<float>(-std::atan(1.0))},
        {"Exp(100)", m::Exp(100.0f), inf},
        {"Exp(-200)", m::Exp(-200.0f), 0.0f},
        {"Log(0)", m::Log(0.0f), -inf},
        {"Pow(-2, 3)", m::Pow(-2.0f, 3.0f), -8.0f},
        {"Pow(-2, 2)", m::Pow(-2.0f, 2.0f), 4.0f},
        {"Pow(0, 2)", m::Pow(0.0f, 2.0f), 0.0f},
        {"Pow(0, -1)", m::Pow(0.0f, -1.0f), inf},
        {"Pow(nan, 0)", m::Pow(std::numeric_limits<float>::quiet_NaN(), 0.0f), 1.0f},
        {"Pow(1e30, 2)", m::Pow(1.0e30f, 2.0f), inf},
        {"Pow(0.5, inf)", m::Pow(0.5f, inf), 0.0f},
        {"Floor(-2.5)", m::Floor(-2.5f), -3.0f},
        {"Floor(3)", m::Floor(3.0f), 3.0f},
        {"Floor(1e10)", m::Floor(1.0e10f), 1.0e10f},
        {"Ceil(-2.5)", m::Ceil(-2.5f), -2.0f},
        {"Ceil(2.0001)", m::Ceil(2.0001f), 3.0f},
        {"Fmod(-370, 360)", m::Fmod(-370.0f, 360.0f), -10.0f},
        {"Sqrt(2)", m::Sqrt(2.0f), std::sqrt(2.0f)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // NaN compares unequal to everything, itself included, so these results can't go in the table.
    // A negative base with a fractional exponent has no real result.
    EXPECT_TRUE(std::isnan(m::Pow(-8.0f, 1.0f / 3.0f)));
    EXPECT_TRUE(std::isnan(m::Log(-1.0f)));
    EXPECT_TRUE(std::isnan(m::Sin(inf)));
    EXPECT_TRUE(std::isnan(m::Cos(std::numeric_limits<float>::quiet_NaN())));
    // Needs signbit, because an equality check would accept +0 as well.
    EXPECT_TRUE(std::signbit(m::Sin(-0.0f)));
}

// The accuracy tests accept a neighbouring float; this one doesn't. A rewrite that moves a result
// by a single step still passes there but fails here, as would a platform or build setting that
// rounds differently.
TEST(PortableMath, ResultsArePinnedToTheBit) {
    struct Pin {
        const char* what;
        float got;
        std::uint32_t bits;
    };
    const Pin pins[] = {
        {"Sin(1)", m::Sin(1.0f), 0x3F576AA4u},
        {"Cos(0.5)", m::Cos(0.5f), 0x3F60A940u},
        {"Sin(100)", m::Sin(100.0f), 0xBF01A12Eu},
        {"Atan2(1, 2)", m::Atan2(1.0f, 2.0f), 0x3EED6338u},
        {"Atan2(-3, -4)", m::Atan2(-3.0f, -4.0f), 0xC01FE0BBu},
        {"Exp(1)", m::Exp(1.0f), 0x402DF854u},
        {"Log(10)", m::Log(10.0f), 0x40135D8Eu},
        {"Pow(2, 0.5)", m::Pow(2.0f, 0.5f), 0x3FB504F3u},
        {"Pow(1.5, 7.25)", m::Pow(1.5f, 7.25f), 0x41974504u},
    };
    for (const Pin& p : pins) {
        // Compared as integers, so no float rule such as equal zeros softens the check; the
        // message prints the actual bits.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.got), p.bits)
            << p.what << " = " << p.got << " (bits 0x" << std::hex << std::bit_cast<std::uint32_t>(p.got) << ")";
    }
}

}  // namespace
