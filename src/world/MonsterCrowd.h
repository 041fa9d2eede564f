#pragma once
// The battle's one crowd, as the monsters and the map's obstacles reach it:
// the crowd module behind the monsters' interface. Ids are small integers
// into a slot table of the module's generation-checked ids, reused after
// removal; an unknown or removed id changes nothing.
#include <vector>

#include "crowd/Crowd.h"
#include "entity/IMonsterCrowd.h"

namespace wg {

class MonsterCrowd final : public IMonsterCrowd {
public:
    CrowdAgentId AddAgent(eng::Vec2 position, float radius, float priority) override;
    void RemoveAgent(CrowdAgentId agent) override;
    void SetAgentPosition(CrowdAgentId agent, eng::Vec2 position) override;
    void SetLocked(CrowdAgentId agent, bool locked) override;
    void SetTarget(CrowdAgentId agent, eng::Vec2 target, float speed, float maxSpeed) override;
    void Move(CrowdAgentId agent, eng::Vec2 velocity) override;
    eng::Vec2 CalculateMovementDelta(CrowdAgentId agent, float dt) override;
    CrowdObstacleId AddObstacle(const std::array<eng::Vec2, 4>& outline) override;
    void RemoveObstacle(CrowdObstacleId obstacle) override;

    // Once per frame, after the monsters stated their wishes.
    void Step(float dt);
    std::size_t AgentCount() const { return crowd_.AgentCount(); }

private:
    crowd::AgentId Agent(CrowdAgentId agent) const;

    crowd::Crowd crowd_;
    std::vector<crowd::AgentId> agents_;  // by CrowdAgentId; null when free
    std::vector<CrowdAgentId> freeAgents_;
    std::vector<crowd::ObstacleId> obstacles_;  // by CrowdObstacleId; null when free
    std::vector<CrowdObstacleId> freeObstacles_;
};

}  // namespace wg
