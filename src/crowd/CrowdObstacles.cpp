// Keeping agents out of obstacle rectangles. An agent's disc stays out of a
// rectangle exactly when its centre stays out of the rectangle grown by its
// radius, so the sweep works on centres against grown rectangles.
#include <algorithm>
#include <cmath>

#include "crowd/Crowd.h"

namespace crowd {

namespace {

struct Grown {
    float lo[2];
    float hi[2];
};

Grown GrowBy(const Rect& r, float radius) {
    return {{r.minX - radius, r.minY - radius}, {r.maxX + radius, r.maxY + radius}};
}

constexpr int kNoObstacle = -1;

}  // namespace

Vec2 Crowd::SweepObstacles(std::uint32_t k, Vec2 delta) const {
    const std::uint32_t cell = grid_.CellOfSorted(k);
    const std::uint32_t begin = grid_.ObstacleBegin(cell);
    const std::uint32_t end = grid_.ObstacleEnd(cell);
    const std::vector<std::uint32_t>& list = grid_.ObstacleList();
    const float radius = sRadius_[k];
    const float start[2] = {sPosX_[k], sPosY_[k]};
    float at[2] = {start[0], start[1]};

    // Moves `at` along `axis` towards `to`, stopping on the face of the first
    // grown rectangle in the way; returns the blocking obstacle or none.
    auto sweep = [&](int axis, float to) {
        const int other = 1 - axis;
        int blocker = kNoObstacle;
        for (std::uint32_t o = begin; o < end; ++o) {
            const Grown g = GrowBy(obstacleRects_[list[o]], radius);
            if (!(at[other] > g.lo[other] && at[other] < g.hi[other])) continue;
            if (at[axis] <= g.lo[axis] && to > g.lo[axis]) {
                to = g.lo[axis];
                blocker = static_cast<int>(list[o]);
            } else if (at[axis] >= g.hi[axis] && to < g.hi[axis]) {
                to = g.hi[axis];
                blocker = static_cast<int>(list[o]);
            }
        }
        at[axis] = to;
        return blocker;
    };
    // A steering agent blocked on one axis turns the lost motion onto the
    // other, keeping its speed, and walks along the face round a corner: the
    // one on the shorter way to its target's side, or for a walker with a velocity
    // the one it already leans towards (the nearer when it came straight on).
    const Agent& agent = agent_[grid_.Order()[k]];
    const Wish wish = agent.wish;
    const float travel2 = delta.x * delta.x + delta.y * delta.y;
    auto slideAlong = [&](int axis, float wanted, int blocker) {
        const int blocked = 1 - axis;
        const float moved = at[blocked] - start[blocked];
        const float slide = std::sqrt(std::max(travel2 - moved * moved, 0.0f));
        const Grown g = GrowBy(obstacleRects_[static_cast<std::uint32_t>(blocker)], radius);
        bool positive;
        if (wish == Wish::Target) {
            // Along the face to a corner, then on to the target's coordinate.
            const float target = axis == 0 ? agent.wishX : agent.wishY;
            const float viaHigh = (g.hi[axis] - at[axis]) + std::abs(target - g.hi[axis]);
            const float viaLow = (at[axis] - g.lo[axis]) + std::abs(target - g.lo[axis]);
            positive = viaHigh <= viaLow;
        } else {
            positive = wanted != 0.0f ? wanted > 0.0f : at[axis] + at[axis] >= g.lo[axis] + g.hi[axis];
        }
        return positive ? slide : -slide;
    };
    const bool steering = wish != Wish::None;

    const int blockedX = sweep(0, start[0] + delta.x);
    float wantY = delta.y;
    if (blockedX != kNoObstacle && steering) wantY = slideAlong(1, delta.y, blockedX);
    const int blockedY = sweep(1, at[1] + wantY);
    if (blockedY != kNoObstacle && steering && blockedX == kNoObstacle) {
        const float wantX = slideAlong(0, delta.x, blockedY) - (at[0] - start[0]);
        sweep(0, at[0] + wantX);
    }

    // Whoever ends inside (placed there, or an obstacle added on top) leaves
    // by the nearest face; twice, for rectangles that overlap.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::uint32_t o = begin; o < end; ++o) {
            const Grown g = GrowBy(obstacleRects_[list[o]], radius);
            if (!(at[0] > g.lo[0] && at[0] < g.hi[0] && at[1] > g.lo[1] && at[1] < g.hi[1])) continue;
            const float depth[4] = {at[0] - g.lo[0], g.hi[0] - at[0], at[1] - g.lo[1], g.hi[1] - at[1]};
            int nearest = 0;
            for (int f = 1; f < 4; ++f) {
                if (depth[f] < depth[nearest]) nearest = f;
            }
            const int axis = nearest / 2;
            at[axis] = nearest % 2 == 0 ? g.lo[axis] : g.hi[axis];
        }
    }
    return {at[0] - start[0], at[1] - start[1]};
}

}  // namespace crowd
