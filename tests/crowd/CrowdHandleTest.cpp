// Agent and obstacle ids: a removed one reads as gone, its slot comes back
// with a new generation, and the survivors keep their own state.
#include <gtest/gtest.h>

#include "CrowdTestWorld.h"
#include "crowd/CrowdAgent.h"

namespace {

using crowd::AgentId;
using crowd::Vec2;
using crowdtest::CrowdWorld;

// Calls through a dead id must do nothing, and reads must give defaults: the position is zero,
// neither the old {1, 2} nor the {5, 5} written after the removal.
TEST(CrowdHandles, RemovedAgentReadsAsGoneAndIgnoresCalls) {
    CrowdWorld world;
    const AgentId a = world.Add({1.0f, 2.0f});
    world.crowd.RemoveAgent(a);
    EXPECT_FALSE(world.crowd.Contains(a));
    EXPECT_EQ(world.crowd.AgentCount(), 0u);
    world.crowd.SetPosition(a, {5.0f, 5.0f});
    world.crowd.SetLocked(a, true);
    EXPECT_EQ(world.crowd.Position(a), (Vec2{}));
    EXPECT_FALSE(world.crowd.IsLocked(a));
    world.crowd.RemoveAgent(a);  // twice is harmless
    // A default-constructed id names no agent, so a holder can start out with one.
    EXPECT_FALSE(world.crowd.Contains(AgentId{}));
}

TEST(CrowdHandles, FreedSlotIsReusedWithANewGeneration) {
    CrowdWorld world;
    const AgentId old = world.Add({1.0f, 2.0f});
    world.crowd.RemoveAgent(old);
    const AgentId fresh = world.Add({7.0f, 8.0f});
    EXPECT_EQ(fresh.index, old.index);
    EXPECT_NE(fresh.generation, old.generation);
    EXPECT_FALSE(world.crowd.Contains(old));
    // The old id has the same index as the new agent, so only the generation can turn this write
    // away.
    world.crowd.SetPosition(old, {0.0f, 0.0f});
    EXPECT_EQ(world.crowd.Position(fresh), (Vec2{7.0f, 8.0f})) << "a stale id reached the new agent";
}

// The three agents differ in radius and priority, so a removal that mixed up their data would
// show. The last one stands 30 units off, out of the others' way.
TEST(CrowdHandles, SurvivorsKeepTheirStateWhenAnotherIsRemoved) {
    CrowdWorld world;
    const AgentId first = world.Add({1.0f, 0.0f}, 0.3f, 0.2f);
    const AgentId middle = world.Add({2.0f, 0.0f}, 0.4f, 0.5f);
    const AgentId last = world.Add({30.0f, 0.0f}, 0.5f, 0.9f);
    world.crowd.SetLocked(last, true);
    // Given before the removal and not repeated: the wish must survive it and carry the agent 1
    // unit in one second.
    world.crowd.Move(middle, {0.0f, 1.0f});
    world.crowd.RemoveAgent(first);
    world.Run(1.0f);
    EXPECT_EQ(world.crowd.Position(last), (Vec2{30.0f, 0.0f}));
    EXPECT_TRUE(world.crowd.IsLocked(last));
    EXPECT_FLOAT_EQ(world.crowd.Radius(last), 0.5f);
    EXPECT_FLOAT_EQ(world.crowd.Priority(last), 0.9f);
    EXPECT_NEAR(world.crowd.Position(middle).y, 1.0f, 1.0e-4f);
}

TEST(CrowdHandles, RemovedObstacleReadsAsGoneAndItsSlotIsReused) {
    CrowdWorld world;
    const crowd::ObstacleId rock = world.crowd.AddObstacle({0.0f, 0.0f, 1.0f, 1.0f});
    const crowd::ObstacleId wall = world.crowd.AddObstacle({5.0f, 0.0f, 6.0f, 4.0f});
    world.crowd.RemoveObstacle(rock);
    EXPECT_FALSE(world.crowd.Contains(rock));
    // Read while the rock's slot is still empty, so the wall's id must find its own rectangle
    // whatever happened to its neighbour.
    EXPECT_EQ(world.crowd.Obstacle(wall), (crowd::Rect{5.0f, 0.0f, 6.0f, 4.0f}));
    const crowd::ObstacleId again = world.crowd.AddObstacle({2.0f, 2.0f, 3.0f, 3.0f});
    EXPECT_EQ(again.index, rock.index);
    EXPECT_NE(again.generation, rock.generation);
    EXPECT_EQ(world.crowd.ObstacleCount(), 2u);
}

// A view refers to its agent by id, so removing the agent through one copy ends the others too.
// Calls on such a copy are ignored and its movement delta is zero.
TEST(CrowdHandles, AgentViewReadsAsGoneOnceRemoved) {
    CrowdWorld world;
    crowd::CrowdAgent agent = crowd::CrowdAgent::Create(world.crowd, {{0.0f, 0.0f}, 0.4f, 2.0f, 5.0f});
    EXPECT_TRUE(agent.IsValid());
    EXPECT_FLOAT_EQ(agent.priority(), 1.0f) << "priority is clamped into 0..1";
    crowd::CrowdAgent copy = agent;
    agent.Remove();
    EXPECT_FALSE(agent.IsValid());
    EXPECT_FALSE(copy.IsValid());
    copy.SetTarget({1.0f, 1.0f}, 1.0f, 2.0f);
    EXPECT_EQ(copy.CalculateMovementDelta(crowdtest::kDt), (Vec2{}));
}

// One step at 3 units per second covers about 0.05, so a caller whose frame is twice as long gets
// about 0.1 from the same step.
TEST(CrowdHandles, MovementDeltaScalesToTheCallersFrameTime) {
    CrowdWorld world;
    crowd::CrowdAgent agent = crowd::CrowdAgent::Create(world.crowd, {{0.0f, 0.0f}, 0.4f, 0.5f, 5.0f});
    agent.Move({3.0f, 0.0f});
    world.crowd.Step(crowdtest::kDt);
    const Vec2 sameFrame = agent.CalculateMovementDelta(crowdtest::kDt);
    EXPECT_EQ(sameFrame, world.crowd.MovementDelta(agent.Id()));
    // The agent started at the origin, so its position equals the delta exactly.
    EXPECT_EQ(world.crowd.Position(agent.Id()), sameFrame) << "the step moves the agent by its delta";
    EXPECT_NEAR(agent.CalculateMovementDelta(2.0f * crowdtest::kDt).x, 2.0f * sameFrame.x, 1.0e-6f);
}

}  // namespace
