// Map obstacles for the monsters' crowd.
#include <gtest/gtest.h>

#include "entity/StaticEntity.h"
#include "support/FakeCombatWorld.h"
#include "support/TestSupport.h"

namespace test {
namespace {

class StaticEntityTest : public RuntimeTest {
protected:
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
    const auto outline = Obstacle({-2, 4}, {1, 0}).LocalOutline();
    const std::array<eng::Vec3, 4> expected{eng::Vec3(2, -2), eng::Vec3(2, 2), eng::Vec3(0, 2), eng::Vec3(0, -2)};
    EXPECT_EQ(outline, expected);
}

TEST_F(StaticEntityTest, ShownObstacleIsRegisteredWhereItsNodeStandsAndLeavesWhenHidden) {
    wg::StaticEntity& obstacle = Obstacle({2, 2}, {0, 0}, {10, 5, 0});
    ASSERT_EQ(world.crowd.obstacles.size(), 1u);
    const std::array<eng::Vec2, 4> expected{eng::Vec2(11, 4), eng::Vec2(11, 6), eng::Vec2(9, 6), eng::Vec2(9, 4)};
    EXPECT_EQ(world.crowd.obstacles[0], expected);
    obstacle.gameObject().SetActive(false);
    EXPECT_EQ(world.crowd.removedObstacles, std::vector<wg::CrowdObstacleId>{0});
    EXPECT_FALSE(obstacle.HasObstacle());
}

}  // namespace
}  // namespace test
