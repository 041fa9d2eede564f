/*
 * Runs the same checks on 32-bit and 64-bit signed integers: sums, differences and products are
 * exact while they fit, and otherwise stop at the limit on the side of the true result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Saturating.h"

namespace {

template <class T>
class Saturating : public testing::Test {};

using SaturatingTypes = testing::Types<std::int32_t, std::int64_t>;
TYPED_TEST_SUITE(Saturating, SaturatingTypes);

TYPED_TEST(Saturating, ResultsInRangeAreExact) {
    using T = TypeParam;
    EXPECT_EQ(eng::SaturatingAdd<T>(40, -2), 38);
    EXPECT_EQ(eng::SaturatingSub<T>(-40, 2), -42);
    EXPECT_EQ(eng::SaturatingMul<T>(-6, 7), -42);
    // Lands exactly on the maximum, which still counts as in range.
    EXPECT_EQ(eng::SaturatingAdd<T>(std::numeric_limits<T>::max() - 1, 1), std::numeric_limits<T>::max());
}

TYPED_TEST(Saturating, OverflowStopsAtTheLimitOfTheResultSign) {
    using T = TypeParam;
    constexpr T kMax = std::numeric_limits<T>::max();
    constexpr T kMin = std::numeric_limits<T>::min();
    EXPECT_EQ(eng::SaturatingAdd<T>(kMax, 1), kMax);
    EXPECT_EQ(eng::SaturatingAdd<T>(kMin, -1), kMin);
    EXPECT_EQ(eng::SaturatingSub<T>(kMin, 1), kMin);
    EXPECT_EQ(eng::SaturatingSub<T>(kMax, -1), kMax);
    // The negated minimum is one above the maximum: for 32 bits, 2147483648 against 2147483647.
    EXPECT_EQ(eng::SaturatingSub<T>(0, kMin), kMax);
    EXPECT_EQ(eng::SaturatingMul<T>(kMax, 2), kMax);
    EXPECT_EQ(eng::SaturatingMul<T>(kMax, -2), kMin);
    EXPECT_EQ(eng::SaturatingMul<T>(kMin, -1), kMax);
    EXPECT_EQ(eng::SaturatingMul<T>(kMin, kMin), kMax);
}

}  // namespace
