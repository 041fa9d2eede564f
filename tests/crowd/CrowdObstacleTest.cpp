// Rocks and walls: monsters never end up inside one, and walk round it to
// reach the hero behind.
#include <gtest/gtest.h>

#include <string>

#include "CrowdTestWorld.h"
#include "support/CaseName.h"

namespace {

using crowd::AgentId;
using crowd::Rect;
using crowd::Vec2;
using crowdtest::CrowdWorld;
using crowdtest::Distance;
using crowdtest::DistanceToRect;

constexpr float kRadius = 0.4f;
// Centres are clamped onto the grown rectangle's face, so the disc touches.
constexpr float kTouchSlack = 1.0e-4f;

struct DetourCase {
    std::string name;
    Vec2 start;
    Vec2 target;
    Rect obstacle;
    float seconds;
};

class CrowdDetour : public ::testing::TestWithParam<DetourCase> {};

// Two ways to fail: cutting through, seen in the smallest distance of the run, and getting stuck,
// seen at the end. Distances are taken from the centre, so beside a left face at x = -1 the agent
// may come no nearer than x = -1.4.
TEST_P(CrowdDetour, AgentGoesRoundTheObstacleWithoutEnteringIt) {
    const DetourCase& c = GetParam();
    CrowdWorld world;
    const AgentId a = world.Add(c.start, kRadius);
    world.crowd.AddObstacle(c.obstacle);
    float deepest = 1.0e9f;
    world.Run(c.seconds, [&] {
        world.crowd.SetTarget(a, c.target, 2.0f, 5.0f);
        deepest = std::min(deepest, DistanceToRect(world.crowd.Position(a), c.obstacle));
    });
    EXPECT_GE(deepest, kRadius - kTouchSlack);
    EXPECT_LT(Distance(world.crowd.Position(a), c.target), 0.05f) << "stuck at the obstacle";
}

// The straight cases aim at the middle of a face, where neither side is shorter. The long wall
// makes the agent walk about 4 units sideways, away from its target, hence the 10 seconds. The
// last case gives the corners in reverse order.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CrowdDetour,
    ::testing::Values(DetourCase{"StraightAtAFace", {-3.0f, 0.0f}, {3.0f, 0.0f}, {-1.0f, -1.0f, 1.0f, 1.0f}, 6.0f},
                      DetourCase{"StraightDown", {0.0f, 4.0f}, {0.0f, -4.0f}, {-1.0f, -0.5f, 1.0f, 0.5f}, 8.0f},
                      DetourCase{"DiagonalAtACorner", {-3.0f, -3.0f}, {3.0f, 3.0f}, {-1.0f, -1.0f, 1.0f, 1.0f}, 6.0f},
                      DetourCase{"AlongALongWall", {-1.0f, -2.0f}, {0.0f, 2.0f}, {-5.0f, -0.5f, 5.0f, 0.5f}, 10.0f},
                      DetourCase{"FlippedCorners", {-3.0f, 0.2f}, {3.0f, 0.2f}, {1.0f, 1.0f, -1.0f, -1.0f}, 6.0f}),
    test::kCaseName);

// From {0.7, 0.1} the right face is 0.3 away, the top 0.9, the bottom 1.1 and the left 1.7. A
// single step without any wish must bring the centre out to about x = 1.4.
TEST(CrowdObstacle, AgentPlacedInsideLeavesByTheNearestFace) {
    CrowdWorld world;
    const Rect rock{-1.0f, -1.0f, 1.0f, 1.0f};
    world.crowd.AddObstacle(rock);
    const AgentId a = world.Add({0.7f, 0.1f}, kRadius);
    world.crowd.Step(crowdtest::kDt);
    EXPECT_GE(DistanceToRect(world.crowd.Position(a), rock), kRadius - kTouchSlack);
    EXPECT_GT(world.crowd.Position(a).x, 1.0f) << "it should leave by the right face";
}

TEST(CrowdObstacle, RockAddedOnTopOfAStandingAgentPushesItOut) {
    CrowdWorld world;
    const AgentId a = world.Add({0.0f, 0.0f}, kRadius);
    // Six steps let the agent stand in the world before the rock lands on it; the single step
    // after that must already free it.
    world.Run(0.1f);
    const Rect rock{-0.2f, -1.0f, 2.0f, 1.0f};
    world.crowd.AddObstacle(rock);
    world.crowd.Step(crowdtest::kDt);
    EXPECT_GE(DistanceToRect(world.crowd.Position(a), rock), kRadius - kTouchSlack);
}

// Forty monsters stand shoulder to shoulder, 0.8 apart, the front row 0.1 short of touching.
// Priority rises towards the back, so the front row yields to those behind and is pressed against
// the wall.
TEST(CrowdObstacle, CrowdPressedAgainstAWallStaysOutOfIt) {
    CrowdWorld world;
    const Rect wall{-4.0f, -0.5f, 4.0f, 0.5f};
    world.crowd.AddObstacle(wall);
    std::vector<AgentId> ids;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 10; ++col) {
            ids.push_back(world.Add({static_cast<float>(col) * 0.8f - 3.6f, -1.0f - static_cast<float>(row) * 0.8f},
                                    kRadius, static_cast<float>(row) * 0.3f));
        }
    }
    float deepest = 1.0e9f;
    world.Run(3.0f, [&] {
        for (const auto& id : ids) world.crowd.Move(id, {0.0f, 3.0f});
        for (const auto& id : ids) deepest = std::min(deepest, DistanceToRect(world.crowd.Position(id), wall));
    });
    EXPECT_GE(deepest, kRadius - kTouchSlack);
}

// The rock lay right across the path. The tight bound on y catches even a slight swerve, which
// reaching the target alone would not show.
TEST(CrowdObstacle, RemovedObstacleNoLongerBlocks) {
    CrowdWorld world;
    const crowd::ObstacleId rock = world.crowd.AddObstacle({-1.0f, -5.0f, 1.0f, 5.0f});
    const AgentId a = world.Add({-3.0f, 0.0f}, kRadius);
    world.crowd.RemoveObstacle(rock);
    EXPECT_FALSE(world.crowd.Contains(rock));
    world.Run(3.0f, [&] { world.crowd.SetTarget(a, {3.0f, 0.0f}, 2.0f, 5.0f); });
    EXPECT_NEAR(world.crowd.Position(a).y, 0.0f, 1.0e-5f) << "it swerved round a rock that is gone";
    EXPECT_LT(Distance(world.crowd.Position(a), {3.0f, 0.0f}), 1.0e-3f);
}

}  // namespace
