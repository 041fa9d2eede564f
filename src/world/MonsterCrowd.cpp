/*
 * Translates between the monsters' integer ids and the crowd module's own ids, and between the two
 * vector types. Adding registers with the module first and then claims a slot, whose index becomes
 * the caller's id; other calls look the slot up and pass on what it holds. A caller must drop an
 * id once it is removed, as the next add may hand out the same number.
 */
#include "world/MonsterCrowd.h"

#include <algorithm>

namespace wg {
namespace {

crowd::Vec2 ToCrowd(eng::Vec2 v) { return {v.x, v.y}; }

// A slot for `id` in `slots`, taken from the free list when it has one.
template <class Id, class Slot>
Id Claim(std::vector<Slot>& slots, std::vector<Id>& freeSlots, Slot id) {
    // The slot freed last is reused first, so the table grows only when no slot is free.
    if (!freeSlots.empty()) {
        const Id slot = freeSlots.back();
        freeSlots.pop_back();
        slots[static_cast<std::size_t>(slot)] = id;
        return slot;
    }
    slots.push_back(id);
    return static_cast<Id>(slots.size() - 1);
}

// Empties the slot and returns what it held. An out-of-range or already empty slot returns null
// before the push; a second push would let two later adds share one slot.
template <class Id, class Slot>
Slot Release(std::vector<Slot>& slots, std::vector<Id>& freeSlots, Id slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return {};
    const Slot id = slots[static_cast<std::size_t>(slot)];
    if (id.IsNull()) return {};
    slots[static_cast<std::size_t>(slot)] = {};
    freeSlots.push_back(slot);
    return id;
}

}  // namespace

crowd::AgentId MonsterCrowd::Agent(CrowdAgentId agent) const {
    if (agent < 0 || static_cast<std::size_t>(agent) >= agents_.size()) return {};
    return agents_[static_cast<std::size_t>(agent)];
}

CrowdAgentId MonsterCrowd::AddAgent(eng::Vec2 position, float radius, float priority) {
    crowd::AgentParams params;
    params.position = ToCrowd(position);
    params.radius = radius;
    params.priority = priority;
    return Claim(agents_, freeAgents_, crowd_.AddAgent(params));
}

void MonsterCrowd::RemoveAgent(CrowdAgentId agent) { crowd_.RemoveAgent(Release(agents_, freeAgents_, agent)); }

void MonsterCrowd::SetAgentPosition(CrowdAgentId agent, eng::Vec2 position) {
    crowd_.SetPosition(Agent(agent), ToCrowd(position));
}

void MonsterCrowd::SetLocked(CrowdAgentId agent, bool locked) { crowd_.SetLocked(Agent(agent), locked); }

void MonsterCrowd::SetTarget(CrowdAgentId agent, eng::Vec2 target, float speed, float maxSpeed) {
    crowd_.SetTarget(Agent(agent), ToCrowd(target), speed, maxSpeed);
}

void MonsterCrowd::Move(CrowdAgentId agent, eng::Vec2 velocity) { crowd_.Move(Agent(agent), ToCrowd(velocity)); }

eng::Vec2 MonsterCrowd::CalculateMovementDelta(CrowdAgentId agent, float dt) {
    const crowd::Vec2 d = crowd_.CalculateMovementDelta(Agent(agent), dt);
    return {d.x, d.y};
}

CrowdObstacleId MonsterCrowd::AddObstacle(const std::array<eng::Vec2, 4>& outline) {
    // Starts from the first corner and widens to the upright box around all four. A diamond (0,1),
    // (1,0), (2,1), (1,2) becomes the square from 0 to 2 on both axes, corners included.
    crowd::Rect rect{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
    for (const eng::Vec2& corner : outline) {
        rect.minX = std::min(rect.minX, corner.x);
        rect.minY = std::min(rect.minY, corner.y);
        rect.maxX = std::max(rect.maxX, corner.x);
        rect.maxY = std::max(rect.maxY, corner.y);
    }
    return Claim(obstacles_, freeObstacles_, crowd_.AddObstacle(rect));
}

void MonsterCrowd::RemoveObstacle(CrowdObstacleId obstacle) {
    crowd_.RemoveObstacle(Release(obstacles_, freeObstacles_, obstacle));
}

void MonsterCrowd::Step(float dt) {
    if (dt > 0.0f) crowd_.Step(dt);
}

}  // namespace wg
