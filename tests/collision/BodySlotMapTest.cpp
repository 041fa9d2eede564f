/*
 * Checks that a map from body addresses to slots stays correct while bodies are added, erased and
 * added again.
 */
#include "collision/BodySlotMap.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/FakeQuadTreeBody.h"

namespace wg {
namespace {

TEST(BodySlotMap, ErasedBodiesAreGoneAndEveryOtherBodyKeepsItsSlot) {
    // Enough bodies that probe runs overlap, so erasing must move entries back.
    std::deque<test::FakeQuadTreeBody> bodies;
    BodySlotMap map;
    for (int i = 0; i < 500; ++i) {
        // The address is the key, and a deque leaves its elements in place as it grows.
        map.FindOrAdd(&bodies.emplace_back(eng::Rect{}), i);
    }
    for (int i = 0; i < 500; i += 3) {
        EXPECT_TRUE(map.Erase(&bodies[static_cast<std::size_t>(i)]));
    }
    EXPECT_FALSE(map.Erase(&bodies[0])) << "erasing twice";
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(map.Find(&bodies[static_cast<std::size_t>(i)]), i % 3 == 0 ? -1 : i) << i;
    }
    // An erased body comes back as new, with slot 7 instead of 0.
    const BodySlotMap::Lookup again = map.FindOrAdd(&bodies[0], 7);
    EXPECT_TRUE(again.added);
    EXPECT_EQ(map.Find(&bodies[0]), 7);
}

}  // namespace
}  // namespace wg
