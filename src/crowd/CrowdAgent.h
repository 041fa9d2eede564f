#pragma once
// One agent of a crowd, with the operations a monster steers by. A small
// value (crowd reference and id) that does not own the agent: the owner of
// the monster removes it (`Remove`) while the crowd still exists. An empty or
// removed agent reads as gone and ignores calls.
#include "crowd/Crowd.h"

namespace crowd {

class CrowdAgent {
public:
    CrowdAgent() = default;
    CrowdAgent(Crowd& crowd, AgentId id) : crowd_(&crowd), id_(id) {}
    // Adds an agent to `crowd`.
    static CrowdAgent Create(Crowd& crowd, const AgentParams& params) { return {crowd, crowd.AddAgent(params)}; }

    bool IsValid() const { return crowd_ != nullptr && crowd_->Contains(id_); }
    AgentId Id() const { return id_; }

    float priority() const { return crowd_ != nullptr ? crowd_->Priority(id_) : 0.0f; }
    void SetPriority(float priority) {
        if (crowd_ != nullptr) crowd_->SetPriority(id_, priority);
    }
    bool locked() const { return crowd_ != nullptr && crowd_->IsLocked(id_); }
    void SetLocked(bool locked) {
        if (crowd_ != nullptr) crowd_->SetLocked(id_, locked);
    }
    void SetTarget(Vec2 position, float speed, float maxSpeed) {
        if (crowd_ != nullptr) crowd_->SetTarget(id_, position, speed, maxSpeed);
    }
    void Move(Vec2 velocity) {
        if (crowd_ != nullptr) crowd_->Move(id_, velocity);
    }
    Vec2 CalculateMovementDelta(float dt) const {
        return crowd_ != nullptr ? crowd_->CalculateMovementDelta(id_, dt) : Vec2{};
    }
    Vec2 Position() const { return crowd_ != nullptr ? crowd_->Position(id_) : Vec2{}; }
    void SetPosition(Vec2 position) {
        if (crowd_ != nullptr) crowd_->SetPosition(id_, position);
    }
    // Takes the agent out of its crowd; the agent is empty afterwards.
    void Remove() {
        if (crowd_ != nullptr) crowd_->RemoveAgent(id_);
        *this = {};
    }

private:
    Crowd* crowd_ = nullptr;  // not owned
    AgentId id_;
};

}  // namespace crowd
