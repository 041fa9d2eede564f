#include "crowd/Crowd.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace crowd {

namespace {

constexpr std::uint32_t kNone = SlotTable<AgentId>::kNone;

// How much an agent gives way: locked agents nothing; priority 1 still a
// little, so two top-priority agents share a collision evenly.
float GiveOf(float priority, bool locked) { return locked ? 0.0f : 1.05f - priority; }

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

Crowd::Crowd(CrowdSettings settings) : settings_(settings) {
    settings_.separationStiffness = Clamp01(settings_.separationStiffness);
    settings_.maxCellsPerAgent = std::max(settings_.maxCellsPerAgent, 1);
    settings_.avoidancePasses = std::clamp(settings_.avoidancePasses, 1, 4);
}

AgentId Crowd::AddAgent(const AgentParams& params) {
    const AgentId id = agents_.Add();
    Agent& agent = agent_.emplace_back();
    agent.posX = params.position.x;
    agent.posY = params.position.y;
    agent.radius = std::max(params.radius, 0.0f);
    agent.priority = Clamp01(params.priority);
    agent.maxSpeed = std::max(params.maxSpeed, 0.0f);
    RefreshGive(agents_.Find(id));
    return id;
}

void Crowd::RemoveAgent(AgentId id) {
    const auto removal = agents_.Remove(id);
    if (removal.freed == kNone) return;
    if (removal.moved != kNone) agent_[removal.freed] = agent_[removal.moved];
    agent_.pop_back();
}

bool Crowd::Contains(AgentId id) const { return agents_.Find(id) != kNone; }

void Crowd::SetPosition(AgentId id, Vec2 position) {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return;
    agent_[i].posX = position.x;
    agent_[i].posY = position.y;
}

float Crowd::Read(AgentId id, float Agent::*field) const {
    const std::uint32_t i = agents_.Find(id);
    return i == kNone ? 0.0f : agent_[i].*field;
}

Vec2 Crowd::Read(AgentId id, float Agent::*x, float Agent::*y) const {
    const std::uint32_t i = agents_.Find(id);
    return i == kNone ? Vec2{} : Vec2{agent_[i].*x, agent_[i].*y};
}

Vec2 Crowd::Position(AgentId id) const { return Read(id, &Agent::posX, &Agent::posY); }

void Crowd::SetRadius(AgentId id, float radius) {
    const std::uint32_t i = agents_.Find(id);
    if (i != kNone) agent_[i].radius = std::max(radius, 0.0f);
}

float Crowd::Radius(AgentId id) const { return Read(id, &Agent::radius); }

void Crowd::SetPriority(AgentId id, float priority) {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return;
    agent_[i].priority = Clamp01(priority);
    RefreshGive(i);
}

float Crowd::Priority(AgentId id) const { return Read(id, &Agent::priority); }

void Crowd::SetLocked(AgentId id, bool locked) {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return;
    Agent& agent = agent_[i];
    agent.locked = locked;
    RefreshGive(i);
    if (locked) {
        // Neighbours read a locked agent as standing still from now on.
        agent.velX = agent.velY = agent.deltaX = agent.deltaY = 0.0f;
    }
}

bool Crowd::IsLocked(AgentId id) const {
    const std::uint32_t i = agents_.Find(id);
    return i != kNone && agent_[i].locked;
}

void Crowd::RefreshGive(std::uint32_t i) { agent_[i].give = GiveOf(agent_[i].priority, agent_[i].locked); }

void Crowd::SetTarget(AgentId id, Vec2 target, float speed, float maxSpeed) {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return;
    Agent& agent = agent_[i];
    agent.wish = Wish::Target;
    agent.wishX = target.x;
    agent.wishY = target.y;
    agent.wishSpeed = std::max(speed, 0.0f);
    agent.maxSpeed = std::max(maxSpeed, agent.wishSpeed);
}

void Crowd::Move(AgentId id, Vec2 velocity) {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return;
    agent_[i].wish = Wish::Velocity;
    agent_[i].wishX = velocity.x;
    agent_[i].wishY = velocity.y;
}

void Crowd::Stop(AgentId id) {
    const std::uint32_t i = agents_.Find(id);
    if (i != kNone) agent_[i].wish = Wish::None;
}

Vec2 Crowd::Velocity(AgentId id) const { return Read(id, &Agent::velX, &Agent::velY); }

Vec2 Crowd::MovementDelta(AgentId id) const { return Read(id, &Agent::deltaX, &Agent::deltaY); }

Vec2 Crowd::CalculateMovementDelta(AgentId id, float dt) const {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return {};
    const Agent& agent = agent_[i];
    if (dt == lastDt_) return {agent.deltaX, agent.deltaY};
    return {agent.velX * dt, agent.velY * dt};
}

ObstacleId Crowd::AddObstacle(Rect rect) {
    const ObstacleId id = obstacles_.Add();
    obstacleRects_.push_back({std::min(rect.minX, rect.maxX), std::min(rect.minY, rect.maxY),
                              std::max(rect.minX, rect.maxX), std::max(rect.minY, rect.maxY)});
    return id;
}

void Crowd::RemoveObstacle(ObstacleId id) {
    const auto removal = obstacles_.Remove(id);
    if (removal.freed == kNone) return;
    if (removal.moved != kNone) obstacleRects_[removal.freed] = obstacleRects_[removal.moved];
    obstacleRects_.pop_back();
}

bool Crowd::Contains(ObstacleId id) const { return obstacles_.Find(id) != kNone; }

Rect Crowd::Obstacle(ObstacleId id) const {
    const std::uint32_t i = obstacles_.Find(id);
    return i == kNone ? Rect{} : obstacleRects_[i];
}

float Crowd::ComputeCaps(float dt) {
    float largestReach = 0.0f;
    for (std::uint32_t i = 0; i < agent_.size(); ++i) {
        Agent& agent = agent_[i];
        float cap = agent.maxSpeed;
        float wished = 0.0f;
        if (agent.locked) {
            cap = 0.0f;
        } else if (agent.wish == Wish::Velocity) {
            wished = std::sqrt(agent.wishX * agent.wishX + agent.wishY * agent.wishY);
            cap = std::max(cap, wished);
        } else if (agent.wish == Wish::Target) {
            wished = agent.wishSpeed;
        }
        agent.cap = cap;
        const float last = std::sqrt(agent.velX * agent.velX + agent.velY * agent.velY);
        agent.reach = agent.radius + std::min(std::max(wished, last), cap) * dt;
        largestReach = std::max(largestReach, agent.reach);
        gridX_[i] = agent.posX;
        gridY_[i] = agent.posY;
    }
    return largestReach;
}

void Crowd::GatherSorted(float dt) {
    const std::vector<std::uint32_t>& order = grid_.Order();
    const auto n = static_cast<std::uint32_t>(order.size());
    for (std::uint32_t k = 0; k < n; ++k) {
        const Agent& agent = agent_[order[k]];
        sPosX_[k] = agent.posX;
        sPosY_[k] = agent.posY;
        sRadius_[k] = agent.radius;
        sGive_[k] = agent.give;
        sVelX_[k] = agent.velX;
        sVelY_[k] = agent.velY;
        sCap_[k] = agent.cap;
        sReach_[k] = agent.reach;
        sLocked_[k] = agent.locked ? 1 : 0;
        // A locked agent wishes nothing.
        float px = 0.0f, py = 0.0f;
        if (!agent.locked && agent.wish == Wish::Target) {
            const float dx = agent.wishX - agent.posX;
            const float dy = agent.wishY - agent.posY;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance > 0.0f) {
                // Arrive on the point rather than step past it.
                const float speed = std::min(agent.wishSpeed, distance / dt);
                px = dx / distance * speed;
                py = dy / distance * speed;
            }
        } else if (!agent.locked && agent.wish == Wish::Velocity) {
            px = agent.wishX;
            py = agent.wishY;
        }
        sPrefX_[k] = px;
        sPrefY_[k] = py;
    }
}

void Crowd::Step(float dt) {
    assert(dt > 0.0f && "Crowd::Step needs a positive frame time");
    lastDt_ = dt;
    const std::uint32_t n = agents_.Size();
    if (n == 0) return;
    for (auto* column : {&gridX_, &gridY_, &sPosX_, &sPosY_, &sRadius_, &sGive_, &sVelX_, &sVelY_, &sPrefX_, &sPrefY_,
                         &sCap_, &sReach_, &sOutX_, &sOutY_}) {
        column->resize(n);
    }
    sLocked_.resize(n);
    const std::uint32_t groups = (n + kLanes - 1) / kLanes;
    contacts_.resize(static_cast<std::size_t>(groups) * kMaxContacts);
    contactCount_.assign(n, 0);

    const float largestReach = ComputeCaps(dt);
    // Two agents can matter to each other when their gap could close this
    // frame, so no pair is further apart than twice the largest reach. The
    // later half of an agent's block is the rest of its row and the row
    // below; columns a fraction of that range wide keep both spans close to
    // the half disc it can touch, where wide cells mostly hold agents out of
    // reach.
    const float pairRange = std::max(2.0f * largestReach, 1.0e-3f);
    const auto maxCells = std::max<std::uint32_t>(64u, n * static_cast<std::uint32_t>(settings_.maxCellsPerAgent));
    grid_.Build(gridX_.data(), gridY_.data(), n, pairRange / kColumnsPerPairRange, pairRange, maxCells);
    grid_.BindObstacles(obstacleRects_, largestReach);
    GatherSorted(dt);
    // Cells that had to widen for the budget need fewer of them round an agent.
    const int ringX = std::max(1, static_cast<int>(std::ceil(pairRange / grid_.CellWidth())));
    const int ringY = std::max(1, static_cast<int>(std::ceil(pairRange / grid_.CellHeight())));

    // Every agent reads the others as they were at the start of the step, so
    // the result does not depend on which agent is solved first. Each pair is
    // met once, by its first agent in cell order, which files the contact
    // with both; so once the last agent of a group has met its later
    // neighbours, every agent of the group has met all of its own.
    const float inverseDt = 1.0f / dt;
    const int columns = grid_.Columns();
    const int rows = grid_.Rows();
    for (int row = 0; row < rows; ++row) {
        const auto rowBase = static_cast<std::uint32_t>(row * columns);
        const std::uint32_t rowEnd = grid_.CellBegin(rowBase + static_cast<std::uint32_t>(columns));
        const int lastBelow = std::min(row + ringY, rows - 1);
        // Agent by agent rather than cell by cell: most small cells are empty.
        for (std::uint32_t k = grid_.CellBegin(rowBase); k < rowEnd; ++k) {
            // The later half of the block round the agent's cell: the rest
            // of its row's span (adjacent in cell order), then the same
            // columns of each row below.
            const int col = static_cast<int>(grid_.CellOfSorted(k) - rowBase);
            const auto col0 = static_cast<std::uint32_t>(std::max(col - ringX, 0));
            const auto col1 = static_cast<std::uint32_t>(std::min(col + ringX, columns - 1));
            MeetWithin(k, k + 1, grid_.CellEnd(rowBase + col1), inverseDt);
            for (int below = row + 1; below <= lastBelow; ++below) {
                const auto base = static_cast<std::uint32_t>(below * columns);
                MeetWithin(k, grid_.CellBegin(base + col0), grid_.CellEnd(base + col1), inverseDt);
            }
            if ((k + 1) % kLanes == 0) {
                MeetPairs(inverseDt);
                SolveGroup(k + 1 - kLanes, dt);
            }
        }
    }
    MeetPairs(inverseDt);
    if (n % kLanes != 0) SolveGroup(n - n % kLanes, dt);
    const std::vector<std::uint32_t>& order = grid_.Order();
    for (std::uint32_t k = 0; k < n; ++k) {
        Agent& agent = agent_[order[k]];
        agent.deltaX = sOutX_[k];
        agent.deltaY = sOutY_[k];
        agent.velX = sOutX_[k] * inverseDt;
        agent.velY = sOutY_[k] * inverseDt;
        agent.posX += sOutX_[k];
        agent.posY += sOutY_[k];
    }
}

void Crowd::SolveGroup(std::uint32_t first, float dt) {
    const std::uint32_t n = agents_.Size();
    ContactLanes* const contacts = &contacts_[static_cast<std::size_t>(first / kLanes) * kMaxContacts];
    float vx[kLanes], vy[kLanes];
    std::uint16_t most = 0;
    for (std::uint32_t lane = 0; lane < kLanes; ++lane) {
        const std::uint32_t k = first + lane;
        const bool real = k < n;
        vx[lane] = real ? sPrefX_[k] : 0.0f;
        vy[lane] = real ? sPrefY_[k] : 0.0f;
        most = std::max(most, real ? contactCount_[k] : std::uint16_t{0});
    }
    // Lanes with fewer contacts than the most of the group read neutral ones
    // past their end. With a direction of -0 every step below adds -0 to the
    // velocity, which leaves any finite value bit for bit as it was.
    for (std::uint32_t lane = 0; lane < kLanes; ++lane) {
        const std::uint32_t k = first + lane;
        for (std::uint16_t c = k < n ? contactCount_[k] : 0; c < most; ++c) {
            ContactLanes& slot = contacts[c];
            slot.nx[lane] = slot.ny[lane] = -0.0f;
            slot.allowed[lane] = slot.towards[lane] = slot.share[lane] = slot.push[lane] = 0.0f;
        }
    }
    // Gives up each agent's share of the closing speed the gap cannot take.
    // Branch-free, as whether a neighbour needs yielding to is a coin toss:
    // (e + |e|) / 2 is e when positive, else 0, and exact.
    auto yield = [&](const ContactLanes& c) {
        for (std::uint32_t lane = 0; lane < kLanes; ++lane) {
            const float over = c.towards[lane] - (vx[lane] * c.nx[lane] + vy[lane] * c.ny[lane]) - c.allowed[lane];
            const float excess = (over + std::fabs(over)) * 0.5f;
            vx[lane] += c.nx[lane] * (excess * c.share[lane]);
            vy[lane] += c.ny[lane] * (excess * c.share[lane]);
        }
    };
    for (std::uint16_t c = 0; c < most; ++c) {
        const ContactLanes& contact = contacts[c];
        yield(contact);
        for (std::uint32_t lane = 0; lane < kLanes; ++lane) {
            vx[lane] += contact.nx[lane] * contact.push[lane];
            vy[lane] += contact.ny[lane] * contact.push[lane];
        }
    }
    // Yielding to one neighbour can lean into another; the later passes settle
    // that, which keeps a packed crowd calm instead of jostling.
    for (int pass = 1; pass < settings_.avoidancePasses; ++pass) {
        for (std::uint16_t c = 0; c < most; ++c) yield(contacts[c]);
    }
    for (std::uint32_t lane = 0; lane < kLanes && first + lane < n; ++lane)
        Finish(first + lane, vx[lane], vy[lane], dt);
}

void Crowd::Finish(std::uint32_t k, float vx, float vy, float dt) {
    if (sLocked_[k] != 0) {
        sOutX_[k] = sOutY_[k] = 0.0f;
        return;
    }
    const float cap = sCap_[k];
    const float speed2 = vx * vx + vy * vy;
    if (speed2 > cap * cap) {
        const float scale = cap / std::sqrt(speed2);
        vx *= scale;
        vy *= scale;
    }
    const std::uint32_t cell = grid_.CellOfSorted(k);
    if (grid_.ObstacleBegin(cell) == grid_.ObstacleEnd(cell)) {
        sOutX_[k] = vx * dt;
        sOutY_[k] = vy * dt;
        return;
    }
    const Vec2 delta = SweepObstacles(k, {vx * dt, vy * dt});
    sOutX_[k] = delta.x;
    sOutY_[k] = delta.y;
}

}  // namespace crowd
