#pragma once
// The crowd-avoidance simulation as the monsters and the map's obstacles see
// it. The battle scene owns the crowd and steps it once per frame; a monster
// reports where it stands, says where it wants to go, and reads back the
// avoidance-corrected displacement of the last step. The crowd never moves a
// monster itself: the monster owns its position (pushes move it outside the
// crowd).
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace wg {

using CrowdAgentId = std::int32_t;
using CrowdObstacleId = std::int32_t;
inline constexpr CrowdAgentId kNoCrowdAgent = -1;
inline constexpr CrowdObstacleId kNoCrowdObstacle = -1;

class IMonsterCrowd {
public:
    virtual ~IMonsterCrowd() = default;

    // `priority` 0..1: how strongly the others give way to this agent.
    virtual CrowdAgentId AddAgent(eng::Vec2 position, float radius, float priority) = 0;
    virtual void RemoveAgent(CrowdAgentId agent) = 0;
    virtual void SetAgentPosition(CrowdAgentId agent, eng::Vec2 position) = 0;
    // A locked agent does not move; the others flow around it.
    virtual void SetLocked(CrowdAgentId agent, bool locked) = 0;
    // Steer towards `target` at `speed`, allowed up to `maxSpeed` while avoiding.
    virtual void SetTarget(CrowdAgentId agent, eng::Vec2 target, float speed, float maxSpeed) = 0;
    // Steer with a wanted velocity (world units per second).
    virtual void Move(CrowdAgentId agent, eng::Vec2 velocity) = 0;
    // The displacement for a frame of `dt` seconds.
    virtual eng::Vec2 CalculateMovementDelta(CrowdAgentId agent, float dt) = 0;

    // A fixed rectangle-like outline in world units, corners in order.
    virtual CrowdObstacleId AddObstacle(const std::array<eng::Vec2, 4>& outline) = 0;
    virtual void RemoveObstacle(CrowdObstacleId obstacle) = 0;

protected:
    IMonsterCrowd() = default;
    IMonsterCrowd(const IMonsterCrowd&) = default;
    IMonsterCrowd& operator=(const IMonsterCrowd&) = default;
};

}  // namespace wg
