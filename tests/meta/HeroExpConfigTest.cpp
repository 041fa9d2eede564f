/*
 * Checks how a hero level picks its needed experience from a configured list, with levels outside
 * the list held to its ends.
 */
#include <gtest/gtest.h>

#include "meta/HeroExpConfig.h"
#include "support/CaseName.h"

namespace wg {
namespace {

using ::test::PrintTo;

struct NeedExpCase {
    const char* name;
    int lv;
    int expected;
};

class HeroNeedExp : public testing::TestWithParam<NeedExpCase> {};

TEST_P(HeroNeedExp, IsTheEntryOfTheLevelClampedToTheList) {
    // Level n reads index n - 1: level 3 gives 12, level 40 stays on the last entry, and 0 or -3
    // use the first, 5.
    const HeroExpConfig config{{5, 8, 12}};
    EXPECT_EQ(config.GetHeroNeedExpByLv(GetParam().lv), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroNeedExp,
                         testing::Values(NeedExpCase{"FirstLevel", 1, 5}, NeedExpCase{"LastEntry", 3, 12},
                                         NeedExpCase{"PastTheEndRepeatsLast", 40, 12},
                                         NeedExpCase{"BelowOneUsesFirst", 0, 5}, NeedExpCase{"Negative", -3, 5}),
                         test::kCaseName);

TEST(HeroNeedExp, EmptyListNeedsNothing) { EXPECT_EQ(HeroExpConfig{}.GetHeroNeedExpByLv(2), 0); }

}  // namespace
}  // namespace wg
