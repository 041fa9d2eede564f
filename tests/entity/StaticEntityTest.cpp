// Map obstacles for the monsters' crowd.
#include <gtest/gtest.h>

#include "entity/StaticEntity.h"
#include "support/FakeCombatWorld.h"
#include "support/TestSupport.h"

namespace test {
namespace {

class StaticEntityTest : public RuntimeTest {
protected:
    // Adds the component while the node is inactive, so size and center are already in place when
    // SetActive(true) registers the rectangle with the crowd.
    wg::StaticEntity& Obstacle(eng::Vec2 size, eng::Vec2 center, eng::Vec3 at = {}) {
        eng::GameObject& node = scene().CreateObject("Rock");
        node.transform().SetPosition(at);
        node.SetActive(false);
        auto& obstacle = node.AddComponent<wg::StaticEntity>();
        obstacle.size = size;
        obstacle.center = center;
        node.SetActive(true);
        return obstacle;
    }

    FakeCombatWorld world;
};

TEST_F(StaticEntityTest, OutlineIsTheRectangleAroundItsCentreWhateverTheSizesSign) {
    // The sign of the size is dropped: half extents 1 and 2 around (1, 0) give x from 0 to 2 and y
    // from -2 to 2. Comparing arrays also fixes the corner order, counter-clockwise from the lower
    // right.
    const auto outline = Obstacle({-2, 4}, {1, 0}).LocalOutline();
    const std::array<eng::Vec3, 4> expected{eng::Vec3(2, -2), eng::Vec3(2, 2), eng::Vec3(0, 2), eng::Vec3(0, -2)};
    EXPECT_EQ(outline, expected);
}

TEST_F(StaticEntityTest, ShownObstacleIsRegisteredWhereItsNodeStandsAndLeavesWhenHidden) {
    wg::StaticEntity& obstacle = Obstacle({2, 4}, {1, 0}, {10, 5, 0});
    ASSERT_EQ(world.crowd.ObstacleCount(), 1u);
    // Node position plus center is (11, 5); half extents 1 and 2 give min (10, 3) and max (12, 7).
    EXPECT_EQ(world.crowd.Obstacle(obstacle.obstacleId()), (crowd::Rect{10, 3, 12, 7}));
    obstacle.gameObject().SetActive(false);
    EXPECT_EQ(world.crowd.ObstacleCount(), 0u);
    EXPECT_FALSE(obstacle.HasObstacle());
}

TEST_F(StaticEntityTest, TurnedNodeBlocksTheRectangleRoundItsTurnedOutline) {
    eng::GameObject& node = scene().CreateObject("Log");
    node.transform().SetRotation(90.0f);
    node.SetActive(false);
    auto& obstacle = node.AddComponent<wg::StaticEntity>();
    obstacle.size = {4, 2};
    node.SetActive(true);
    // A quarter turn swaps the sides, so 4 by 2 blocks 2 wide and 4 high; the tolerance absorbs
    // rounding in the rotation.
    const crowd::Rect rect = world.crowd.Obstacle(obstacle.obstacleId());
    EXPECT_NEAR(rect.maxX - rect.minX, 2.0f, 1e-4f);
    EXPECT_NEAR(rect.maxY - rect.minY, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace test
