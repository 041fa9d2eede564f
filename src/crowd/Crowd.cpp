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

// Agents standing exactly on one point part along one of these, picked by the
// pair, so the pair always gets opposite directions.
constexpr float kSplitX[8] = {1.0f, 0.70710677f, 0.0f, -0.70710677f, -1.0f, -0.70710677f, 0.0f, 0.70710677f};
constexpr float kSplitY[8] = {0.0f, 0.70710677f, 1.0f, 0.70710677f, 0.0f, -0.70710677f, -1.0f, -0.70710677f};

}  // namespace

Crowd::Crowd(CrowdSettings settings) : settings_(settings) {
    settings_.separationStiffness = Clamp01(settings_.separationStiffness);
    settings_.maxCellsPerAgent = std::max(settings_.maxCellsPerAgent, 1);
    settings_.avoidancePasses = std::clamp(settings_.avoidancePasses, 1, 4);
}

AgentId Crowd::AddAgent(const AgentParams& params) {
    const AgentId id = agents_.Add();
    ForEachAgentColumn([](auto& column) { column.emplace_back(); });
    const std::uint32_t i = agents_.Find(id);
    posX_[i] = params.position.x;
    posY_[i] = params.position.y;
    radius_[i] = std::max(params.radius, 0.0f);
    priority_[i] = Clamp01(params.priority);
    maxSpeed_[i] = std::max(params.maxSpeed, 0.0f);
    wish_[i] = Wish::None;
    RefreshGive(i);
    return id;
}

void Crowd::RemoveAgent(AgentId id) {
    const auto removal = agents_.Remove(id);
    if (removal.freed == kNone) return;
    ForEachAgentColumn([&](auto& column) {
        if (removal.moved != kNone) column[removal.freed] = column[removal.moved];
        column.pop_back();
    });
}

bool Crowd::Contains(AgentId id) const { return agents_.Find(id) != kNone; }

void Crowd::SetPosition(AgentId id, Vec2 position) {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return;
    posX_[i] = position.x;
    posY_[i] = position.y;
}

float Crowd::Read(AgentId id, const std::vector<float>& column) const {
    const std::uint32_t i = agents_.Find(id);
    return i == kNone ? 0.0f : column[i];
}

Vec2 Crowd::Read(AgentId id, const std::vector<float>& xs, const std::vector<float>& ys) const {
    const std::uint32_t i = agents_.Find(id);
    return i == kNone ? Vec2{} : Vec2{xs[i], ys[i]};
}

Vec2 Crowd::Position(AgentId id) const { return Read(id, posX_, posY_); }

void Crowd::SetRadius(AgentId id, float radius) {
    const std::uint32_t i = agents_.Find(id);
    if (i != kNone) radius_[i] = std::max(radius, 0.0f);
}

float Crowd::Radius(AgentId id) const { return Read(id, radius_); }

void Crowd::SetPriority(AgentId id, float priority) {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return;
    priority_[i] = Clamp01(priority);
    RefreshGive(i);
}

float Crowd::Priority(AgentId id) const { return Read(id, priority_); }

void Crowd::SetLocked(AgentId id, bool locked) {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return;
    locked_[i] = locked ? 1 : 0;
    RefreshGive(i);
    if (locked) {
        // Neighbours read a locked agent as standing still from now on.
        velX_[i] = velY_[i] = deltaX_[i] = deltaY_[i] = 0.0f;
    }
}

bool Crowd::IsLocked(AgentId id) const {
    const std::uint32_t i = agents_.Find(id);
    return i != kNone && locked_[i] != 0;
}

void Crowd::RefreshGive(std::uint32_t i) { give_[i] = GiveOf(priority_[i], locked_[i] != 0); }

void Crowd::SetTarget(AgentId id, Vec2 target, float speed, float maxSpeed) {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return;
    wish_[i] = Wish::Target;
    wishX_[i] = target.x;
    wishY_[i] = target.y;
    wishSpeed_[i] = std::max(speed, 0.0f);
    maxSpeed_[i] = std::max(maxSpeed, wishSpeed_[i]);
}

void Crowd::Move(AgentId id, Vec2 velocity) {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return;
    wish_[i] = Wish::Velocity;
    wishX_[i] = velocity.x;
    wishY_[i] = velocity.y;
}

void Crowd::Stop(AgentId id) {
    const std::uint32_t i = agents_.Find(id);
    if (i != kNone) wish_[i] = Wish::None;
}

Vec2 Crowd::Velocity(AgentId id) const { return Read(id, velX_, velY_); }

Vec2 Crowd::MovementDelta(AgentId id) const { return Read(id, deltaX_, deltaY_); }

Vec2 Crowd::CalculateMovementDelta(AgentId id, float dt) const {
    const std::uint32_t i = agents_.Find(id);
    if (i == kNone) return {};
    if (dt == lastDt_) return {deltaX_[i], deltaY_[i]};
    return {velX_[i] * dt, velY_[i] * dt};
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

float Crowd::ComputeWishes(float dt) {
    const std::uint32_t n = agents_.Size();
    float largestCap = 0.0f;
    maxRadius_ = 0.0f;
    for (std::uint32_t i = 0; i < n; ++i) {
        float px = 0.0f, py = 0.0f, cap = maxSpeed_[i];
        if (locked_[i] != 0) {
            cap = 0.0f;
        } else if (wish_[i] == Wish::Target) {
            const float dx = wishX_[i] - posX_[i];
            const float dy = wishY_[i] - posY_[i];
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance > 0.0f) {
                // Arrive on the point rather than step past it.
                const float speed = std::min(wishSpeed_[i], distance / dt);
                px = dx / distance * speed;
                py = dy / distance * speed;
            }
        } else if (wish_[i] == Wish::Velocity) {
            px = wishX_[i];
            py = wishY_[i];
            cap = std::max(cap, std::sqrt(px * px + py * py));
        }
        prefX_[i] = px;
        prefY_[i] = py;
        cap_[i] = cap;
        largestCap = std::max(largestCap, cap);
        maxRadius_ = std::max(maxRadius_, radius_[i]);
    }
    return largestCap;
}

void Crowd::Step(float dt) {
    assert(dt > 0.0f && "Crowd::Step needs a positive frame time");
    lastDt_ = dt;
    const std::uint32_t n = agents_.Size();
    if (n == 0) return;
    for (auto* column : {&prefX_, &prefY_, &cap_, &sPosX_, &sPosY_, &sRadius_, &sGive_, &sVelX_, &sVelY_, &sPrefX_,
                         &sPrefY_, &sCap_, &sWishX_, &sWishY_, &sOutX_, &sOutY_}) {
        column->resize(n);
    }
    sLocked_.resize(n);
    sWish_.resize(n);

    const float largestStep = ComputeWishes(dt) * dt;
    // Two agents can matter to each other when their gap could close this
    // frame: one cell then holds every pair within reach of its 3 x 3 block.
    const float reach = 2.0f * maxRadius_ + 2.0f * largestStep;
    const auto maxCells = std::max<std::uint32_t>(64u, n * static_cast<std::uint32_t>(settings_.maxCellsPerAgent));
    grid_.Build(posX_.data(), posY_.data(), n, std::max(reach, 1.0e-3f), maxCells);
    grid_.BindObstacles(obstacleRects_, maxRadius_ + largestStep);

    const std::vector<std::uint32_t>& order = grid_.Order();
    for (std::uint32_t k = 0; k < n; ++k) {
        const std::uint32_t i = order[k];
        sPosX_[k] = posX_[i];
        sPosY_[k] = posY_[i];
        sRadius_[k] = radius_[i];
        sGive_[k] = give_[i];
        sVelX_[k] = velX_[i];
        sVelY_[k] = velY_[i];
        sPrefX_[k] = prefX_[i];
        sPrefY_[k] = prefY_[i];
        sCap_[k] = cap_[i];
        sLocked_[k] = locked_[i];
        sWish_[k] = wish_[i];
        sWishX_[k] = wishX_[i];
        sWishY_[k] = wishY_[i];
    }
    // Every agent reads the others as they were at the start of the step, so
    // the result does not depend on which agent is solved first.
    for (std::uint32_t k = 0; k < n; ++k) SolveAgent(k, dt);
    for (std::uint32_t k = 0; k < n; ++k) {
        const std::uint32_t i = order[k];
        deltaX_[i] = sOutX_[k];
        deltaY_[i] = sOutY_[k];
        velX_[i] = sOutX_[k] / dt;
        velY_[i] = sOutY_[k] / dt;
        posX_[i] += sOutX_[k];
        posY_[i] += sOutY_[k];
    }
}

void Crowd::SolveAgent(std::uint32_t k, float dt) {
    if (sLocked_[k] != 0) {
        sOutX_[k] = sOutY_[k] = 0.0f;
        return;
    }
    const float px = sPosX_[k];
    const float py = sPosY_[k];
    const float radius = sRadius_[k];
    const float give = sGive_[k];
    const float cap = sCap_[k];
    float vx = sPrefX_[k];
    float vy = sPrefY_[k];

    const std::uint32_t cell = grid_.CellOfSorted(k);
    const int columns = grid_.Columns();
    const int col = static_cast<int>(cell % static_cast<std::uint32_t>(columns));
    const int row = static_cast<int>(cell / static_cast<std::uint32_t>(columns));
    const int col0 = std::max(col - 1, 0), col1 = std::min(col + 1, columns - 1);
    const int row0 = std::max(row - 1, 0), row1 = std::min(row + 1, grid_.Rows() - 1);
    // The neighbours within reach, kept for the later passes. A crowd packs
    // at most about a dozen discs round one; more than fit are still
    // corrected in the first pass.
    struct Contact {
        float nx, ny;     // unit direction from the neighbour to this agent
        float allowed;    // closing speed the gap allows this frame
        float towards;    // the neighbour's own speed towards this agent (>= 0)
        float share;      // this agent's part of each correction
    };
    constexpr int kMaxContacts = 24;
    Contact contacts[kMaxContacts];
    int contactCount = 0;

    auto yield = [&](const Contact& c) {
        const float closing = c.towards - (vx * c.nx + vy * c.ny);
        const float excess = closing - c.allowed;
        if (excess > 0.0f) {
            vx += c.nx * (excess * c.share);
            vy += c.ny * (excess * c.share);
        }
    };
    for (int r = row0; r <= row1; ++r) {
        const auto rowBase = static_cast<std::uint32_t>(r * columns);
        // The block's cells of one row are adjacent in sorted order.
        const std::uint32_t begin = grid_.CellBegin(rowBase + static_cast<std::uint32_t>(col0));
        const std::uint32_t end = grid_.CellEnd(rowBase + static_cast<std::uint32_t>(col1));
        for (std::uint32_t j = begin; j < end; ++j) {
            if (j == k) continue;
            const float dx = px - sPosX_[j];
            const float dy = py - sPosY_[j];
            const float touch = radius + sRadius_[j];
            const float range = touch + (cap + sCap_[j]) * dt;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= range * range) continue;
            Contact c;
            float distance;
            if (d2 > 0.0f) {
                distance = std::sqrt(d2);
                c.nx = dx / distance;
                c.ny = dy / distance;
            } else {
                const std::uint32_t lo = std::min(j, k), hi = std::max(j, k);
                const std::uint32_t pick = (lo * 5u + hi * 3u) & 7u;
                const float side = k == lo ? 1.0f : -1.0f;
                c.nx = kSplitX[pick] * side;
                c.ny = kSplitY[pick] * side;
                distance = 0.0f;
            }
            const float gap = distance - touch;
            c.allowed = gap > 0.0f ? gap / dt : 0.0f;
            // Only a neighbour coming closer counts: one moving away may stop.
            const float towards = sVelX_[j] * c.nx + sVelY_[j] * c.ny;
            c.towards = towards > 0.0f ? towards : 0.0f;
            c.share = give / (give + sGive_[j]);
            yield(c);
            if (gap < 0.0f) {
                const float push = -gap / dt * c.share * settings_.separationStiffness;
                vx += c.nx * push;
                vy += c.ny * push;
            }
            if (contactCount < kMaxContacts) contacts[contactCount++] = c;
        }
    }
    // Yielding to one neighbour can lean into another; the later passes settle
    // that, which keeps a packed crowd calm instead of jostling.
    for (int pass = 1; pass < settings_.avoidancePasses; ++pass) {
        for (int c = 0; c < contactCount; ++c) yield(contacts[c]);
    }
    const float speed2 = vx * vx + vy * vy;
    if (speed2 > cap * cap) {
        const float scale = cap / std::sqrt(speed2);
        vx *= scale;
        vy *= scale;
    }
    const Vec2 delta = SweepObstacles(k, {vx * dt, vy * dt});
    sOutX_[k] = delta.x;
    sOutY_[k] = delta.y;
}

}  // namespace crowd
