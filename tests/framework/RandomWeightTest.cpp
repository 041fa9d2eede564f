/*
 * Checks a weighted picker in which the draw, scaled by the total weight, selects the first entry
 * whose running sum reaches it. Draws are injected into eng::Random to make the picks exact.
 * Entries keep the order they were added in, and both the boundaries between them and the entry
 * DecItem removes depend on that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "framework/RandomWeight.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;
using wg::RandomWeight;

// The result chest's reward counts: 1, 3 or 5 with weights 75, 20 and 5.
RandomWeight<int> ChestCounts() {
    // The weights add up to 100, so the running sums are 75, 95 and 100.
    RandomWeight<int> picker;
    picker.AddToList(1, 75.0f);
    picker.AddToList(3, 20.0f);
    picker.AddToList(5, 5.0f);
    return picker;
}

struct PickCase {
    const char* name;
    friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }
    // The raw draw, so the target is r * 100: 0.75 gives 75 and still picks 1, 0.7501 gives 75.01
    // and picks 3, and 1.0 gives 100 and picks 5.
    float r;
    int expected;
};

class ChestCountPick : public testing::TestWithParam<PickCase> {};

TEST_P(ChestCountPick, DrawSelectsTheEntryWhoseRunningSumReachesTheTarget) {
    eng::Random random(7);
    random.InjectValues({GetParam().r});
    EXPECT_EQ(ChestCounts().RandomItem(random), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(RandomWeight, ChestCountPick,
                         testing::Values(PickCase{"ZeroGoesToFirst", 0.0f, 1},
                                         PickCase{"TieAtBoundaryGoesToEarlier", 0.75f, 1},
                                         PickCase{"JustPastBoundary", 0.7501f, 3}, PickCase{"InsideSecond", 0.9f, 3},
                                         PickCase{"OneGoesToLast", 1.0f, 5}),
                         test::kCaseName);

TEST(RandomWeight, OnlyNonPositiveWeightsLeaveNothingToPick) {
    RandomWeight<std::string> picker;
    // Entries with a weight of zero or less are not stored, so the picker stays empty and
    // RandomItem returns a default-constructed item.
    picker.AddToList("hero_1", 0.0f);
    picker.AddToList("hero_2", -3.0f);

    eng::Random random(7);
    random.InjectValues({0.5f});
    EXPECT_FALSE(picker.HasItemInList());
    EXPECT_FALSE(picker.CanRandom());
    EXPECT_EQ(picker.RandomItem(random), "");
    // No draw was spent on the empty pick.
    EXPECT_FLOAT_EQ(random.Value(), 0.5f);
}

TEST(RandomWeight, DecItemOfAnItemAddedTwiceRemovesOnlyTheFirstEntry) {
    RandomWeight<int> picker;
    picker.AddToList(2, 10.0f);
    picker.AddToList(4, 30.0f);
    picker.AddToList(2, 60.0f);

    picker.DecItem(2);

    ASSERT_EQ(picker.itemList().size(), 2u);
    EXPECT_EQ(picker.itemList()[0].item, 4);
    EXPECT_EQ(picker.itemList()[1].item, 2);
    // The weight tells the two entries for item 2 apart: the one with 10 is gone, leaving 30 + 60
    // = 90.
    EXPECT_FLOAT_EQ(picker.itemList()[1].weight, 60.0f);
    EXPECT_FLOAT_EQ(picker.totalWeight(), 90.0f);
}

TEST(RandomWeight, DecItemOfAMissingItemChangesNothing) {
    RandomWeight<int> picker = ChestCounts();
    picker.DecItem(4);
    EXPECT_EQ(picker.itemList().size(), 3u);
    EXPECT_FLOAT_EQ(picker.totalWeight(), 100.0f);
}

TEST(RandomWeight, RemovingEveryEntryLeavesAPickerThatCannotPick) {
    RandomWeight<int> picker;
    // These weights have no exact float form, so a total kept by subtraction could end slightly
    // off zero. The emptied picker must still refuse to pick.
    picker.AddToList(1, 0.1f);
    picker.AddToList(2, 0.2f);
    picker.AddToList(3, 0.7f);

    picker.DecItem(3);
    picker.DecItem(1);
    picker.DecItem(2);

    EXPECT_FALSE(picker.CanRandom());
    EXPECT_EQ(picker.RandomItem(), 0);
}

struct Record {
    int value = 0;
};

TEST(RandomWeight, RecordReferencesCompareByIdentity) {
    const auto first = std::make_shared<const Record>(Record{1});
    const auto equalValue = std::make_shared<const Record>(Record{1});
    RandomWeight<const Record*> picker;
    picker.AddToList(first.get(), 1.0f);
    picker.AddToList(equalValue.get(), 1.0f);

    // The two records hold equal values, so only a comparison by address removes the right one.
    picker.DecItem(equalValue.get());

    ASSERT_EQ(picker.itemList().size(), 1u);
    EXPECT_EQ(picker.itemList()[0].item, first.get());
}

TEST(RandomWeight, ClearEmptiesTheList) {
    RandomWeight<int> picker = ChestCounts();
    picker.Clear();
    EXPECT_FALSE(picker.HasItemInList());
    EXPECT_FALSE(picker.CanRandom());
}

TEST(RandomWeight, PicksFromTheSharedSourceByDefault) {
    // The shared source is process-wide, so the injected draw should be used up here. 0.99 gives a
    // target of 99, past the 95 where the second entry ends.
    eng::Random::Shared().InjectValues({0.99f});
    EXPECT_EQ(ChestCounts().RandomItem(), 5);
}

}  // namespace
