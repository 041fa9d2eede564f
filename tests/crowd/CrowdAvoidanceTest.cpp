// What a player sees of the monsters' crowd: they reach the hero, keep out of
// each other and of rocks, give way by priority and stand still when frozen.
#include <gtest/gtest.h>

#include <string>

#include "CrowdTestWorld.h"

namespace {

using crowd::AgentId;
using crowd::Vec2;
using crowdtest::CrowdWorld;
using crowdtest::Distance;

// The target is set again before each step, as a game loop would do it. The callback reads the
// position before the step, so furthest misses the last one; the distance check after the run
// covers that.
TEST(CrowdAvoidance, AgentReachesItsTargetWhenNothingIsInTheWay) {
    CrowdWorld world;
    const AgentId a = world.Add({0.0f, 0.0f});
    float furthest = 0.0f;
    world.Run(4.0f, [&] {
        world.crowd.SetTarget(a, {5.0f, 1.0f}, 2.0f, 5.0f);
        furthest = std::max(furthest, world.crowd.Position(a).x);
    });
    EXPECT_LT(Distance(world.crowd.Position(a), {5.0f, 1.0f}), 1.0e-4f);
    EXPECT_LE(furthest, 5.0f + 1.0e-4f) << "it must not step past the target";
}

// The wish is given once and has to last all 60 steps: 1.5 units per second for one second ends at
// y = 1.5. With no neighbour or rock about, avoidance must leave the velocity as asked.
TEST(CrowdAvoidance, AgentWalksAtItsWantedSpeedAlone) {
    CrowdWorld world;
    const AgentId a = world.Add({0.0f, 0.0f});
    world.crowd.Move(a, {0.0f, 1.5f});
    world.Run(1.0f);
    EXPECT_NEAR(world.crowd.Position(a).y, 1.5f, 1.0e-4f);
    EXPECT_NEAR(world.crowd.Velocity(a).y, 1.5f, 1.0e-4f);
}

// Parameter: how far away a lone straggler stands (0: none). A far one
// stretches the grid past its cell budget, so the cells widen.
class CrowdsMeeting : public ::testing::TestWithParam<float> {};

// Fifteen monsters a side, their front columns 8 units apart and closing at 3 units per second, so
// the crowds meet well inside the 8 seconds. The gaps are tracked through the whole run, because
// an overlap halfway would no longer show at the end.
TEST_P(CrowdsMeeting, TwoCrowdsMeetingDoNotPassThroughEachOther) {
    CrowdWorld world;
    // The straggler goes into neither list, so it changes the grid but not the measured distances.
    if (GetParam() > 0.0f) world.Add({GetParam(), -GetParam()});
    std::vector<AgentId> west, east;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float y = static_cast<float>(row) * 0.9f - 1.8f;
            west.push_back(world.Add({-4.0f - static_cast<float>(col) * 0.9f, y}));
            // The 0.05 shift keeps the rows from meeting exactly head-on.
            east.push_back(world.Add({4.0f + static_cast<float>(col) * 0.9f, y + 0.05f}));
        }
    }
    float across = 1.0e9f, within = 1.0e9f;
    world.Run(8.0f, [&] {
        for (const auto& id : west) world.crowd.Move(id, {1.5f, 0.0f});
        for (const auto& id : east) world.crowd.Move(id, {-1.5f, 0.0f});
        across = std::min(across, world.ClosestPair(west, east));
        within = std::min({within, world.ClosestPair(west, west), world.ClosestPair(east, east)});
    });
    // ClosestPair gives a plain distance, not a squared one. The first 0.8 is the share of a
    // diameter that must stay free, the second is the diameter of two 0.4 radii: centres may come
    // as near as 0.64.
    EXPECT_GT(across, 0.8f * 0.8f) << "a monster walked into one of the other crowd";
    EXPECT_GT(within, 0.8f * 0.8f) << "a crowd was squeezed into itself";
}
INSTANTIATE_TEST_SUITE_P(Grids, CrowdsMeeting, ::testing::Values(0.0f, 400.0f), [](const auto& info) {
    return info.param > 0.0f ? std::string("BesideAFarStraggler") : std::string("Alone");
});

// The frozen monster has the lowest priority and a target of its own, so without the lock it would
// both walk off and give way. Walkers 1 and 4 start exactly on its line, the others 0.02 to either
// side.
TEST(CrowdAvoidance, LockedAgentStaysPutWhileOthersFlowAroundIt) {
    CrowdWorld world;
    const AgentId frozen = world.Add({0.0f, 0.0f}, 0.4f, 0.0f);
    world.crowd.SetTarget(frozen, {-10.0f, 0.0f}, 2.0f, 5.0f);
    world.crowd.SetLocked(frozen, true);
    std::vector<AgentId> walkers;
    for (int i = 0; i < 6; ++i) {
        walkers.push_back(
            world.Add({-3.0f - static_cast<float>(i) * 0.9f, 0.02f * static_cast<float>(i % 3 - 1)}, 0.4f, 1.0f));
    }
    float closest = 1.0e9f;
    world.Run(10.0f, [&] {
        for (const auto& id : walkers) world.crowd.SetTarget(id, {6.0f, 0.0f}, 2.0f, 4.0f);
        closest = std::min(closest, world.ClosestPair({frozen}, walkers));
    });
    // Compared exactly: a locked agent may not drift by even a rounding error. The parentheses
    // around Vec2 keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(world.crowd.Position(frozen), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(world.crowd.MovementDelta(frozen), (Vec2{0.0f, 0.0f}));
    EXPECT_GT(closest, 0.8f * 0.8f) << "a walker went through the frozen monster";
    // The bound is 3 and not the target's 6, since six bodies cannot all stand on one point; past
    // 3 they are clearly beyond the frozen one.
    for (const auto& id : walkers) EXPECT_GT(world.crowd.Position(id).x, 3.0f) << "a walker got stuck behind it";
}

// Move is called once, before the lock, and not again after it. The 0.5 units walked in the last
// half second therefore show that locking holds the wish back without erasing it.
TEST(CrowdAvoidance, UnlockedAgentWalksOnWithItsWish) {
    CrowdWorld world;
    const AgentId a = world.Add({0.0f, 0.0f});
    world.crowd.Move(a, {1.0f, 0.0f});
    world.crowd.SetLocked(a, true);
    world.Run(0.5f);
    EXPECT_EQ(world.crowd.Position(a).x, 0.0f);
    world.crowd.SetLocked(a, false);
    world.Run(0.5f);
    EXPECT_NEAR(world.crowd.Position(a).x, 0.5f, 1.0e-4f);
}

TEST(CrowdAvoidance, LowerPriorityAgentGivesWay) {
    // Head-on with a slight offset: the one that gives way swerves further.
    CrowdWorld world;
    const AgentId boss = world.Add({-3.0f, 0.0f}, 0.4f, 1.0f);
    const AgentId fodder = world.Add({3.0f, 0.1f}, 0.4f, 0.0f);
    float bossSwerve = 0.0f, fodderSwerve = 0.0f;
    world.Run(4.0f, [&] {
        world.crowd.Move(boss, {1.5f, 0.0f});
        world.crowd.Move(fodder, {-1.5f, 0.0f});
        bossSwerve = std::max(bossSwerve, std::abs(world.crowd.Position(boss).y));
        // Measured from the fodder's own starting line at y = 0.1, so that the offset does not
        // count as a swerve.
        fodderSwerve = std::max(fodderSwerve, std::abs(world.crowd.Position(fodder).y - 0.1f));
    });
    // Unhindered, the boss would get from -3 to 3 in 4 seconds; 2.5 leaves half a unit for the
    // delay of passing.
    EXPECT_GT(world.crowd.Position(boss).x, 2.5f) << "they never got past each other";
    EXPECT_GT(fodderSwerve, 4.0f * bossSwerve);
}

TEST(CrowdAvoidance, DenseCrowdChasingOnePointSpreadsOut) {
    CrowdWorld world;
    std::vector<AgentId> monsters;
    // A ring of 240 monsters around the hero, a little under a diameter apart.
    for (int ring = 0; ring < 6; ++ring) {
        // The rings hold 24, 28, 32, 36, 40 and 44 monsters, 204 in all, at radii from 6.0 to 9.5.
        const int count = 24 + ring * 4;
        for (int i = 0; i < count; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            const float r = 6.0f + static_cast<float>(ring) * 0.7f;
            monsters.push_back(world.Add({r * std::cos(angle), r * std::sin(angle)}, 0.35f));
        }
    }
    world.Run(12.0f, [&] {
        for (const auto& id : monsters) world.crowd.SetTarget(id, {0.0f, 0.0f}, 1.5f, 5.0f);
    });
    const float closest = world.ClosestPair(monsters, monsters);
    // Checked once the crowd has packed together, against 70% of the 0.7 diameter, that is 0.49.
    // The check on nearestToHero below is its counterpart: a crowd that stayed out on its rings
    // would pass this one.
    EXPECT_GT(closest, 0.7f * 0.7f) << "monsters piled into one point";
    float nearestToHero = 1.0e9f;
    for (const auto& id : monsters) nearestToHero = std::min(nearestToHero, Distance(world.crowd.Position(id), {}));
    EXPECT_LT(nearestToHero, 0.5f) << "the crowd never closed in";
}

// Nobody has a wish here, so the crowd step itself must part them. Coinciding centres have a zero
// difference, which gives no direction to push in. Half a diameter, 0.4, is enough to pass.
TEST(CrowdAvoidance, MonstersSpawnedOnOnePointMoveApart) {
    CrowdWorld world;
    std::vector<AgentId> pile;
    for (int i = 0; i < 20; ++i) pile.push_back(world.Add({3.0f, -2.0f}, 0.4f));
    world.Run(3.0f);
    EXPECT_GT(world.ClosestPair(pile, pile), 0.5f * 0.8f) << "a pile spawned on one point never came apart";
}

TEST(CrowdAvoidance, SameInputsGiveBitIdenticalPositions) {
    auto run = [] {
        CrowdWorld world;
        std::vector<AgentId> ids;
        for (int i = 0; i < 300; ++i) {
            // The factors share no divisor with 41 and 43, so the pair of remainders repeats only
            // after 1763 agents and no two of the 300 start on the same point. The layout looks
            // scattered without needing a random generator.
            const float x = static_cast<float>((i * 37) % 41) * 0.37f - 7.0f;
            const float y = static_cast<float>((i * 53) % 43) * 0.31f - 6.0f;
            ids.push_back(
                world.Add({x, y}, 0.3f + static_cast<float>(i % 5) * 0.05f, static_cast<float>(i % 3) * 0.5f));
        }
        world.crowd.AddObstacle({1.0f, 1.0f, 2.5f, 3.0f});
        // Agent 7 also gets a target in each frame, as 7 % 4 is 3, so the hash covers a locked
        // agent with a wish.
        world.crowd.SetLocked(ids[7], true);
        world.Run(5.0f, [&] {
            for (std::size_t i = 0; i < ids.size(); ++i) {
                if (i % 4 == 0) {
                    world.crowd.Move(ids[i], {1.0f, -0.5f});
                } else {
                    world.crowd.SetTarget(ids[i], {0.5f, 0.5f}, 2.0f, 4.0f);
                }
            }
        });
        return world.PositionHash(ids);
    };
    const std::uint64_t first = run();
    // Two fresh worlds in one process must agree first. If this fails, the cause is state or
    // ordering that varies between runs, not the rounding that the pinned value guards against.
    EXPECT_EQ(first, run());
    // Pinned, so a compiler, library or CPU that rounds differently fails
    // here; a deliberate change to the avoidance changes every replay too.
    EXPECT_EQ(first, 0xe03ee828c8f6e5b2ull) << std::hex << first;
}

}  // namespace
