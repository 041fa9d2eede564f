#pragma once
// A small crowd world for the tests: agents by name-free index, a fixed 60 Hz
// step, and the distances a player would notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "crowd/Crowd.h"

namespace crowdtest {

inline constexpr float kDt = 1.0f / 60.0f;

inline float Distance(crowd::Vec2 a, crowd::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Distance from a point to a rectangle (0 inside).
inline float DistanceToRect(crowd::Vec2 p, const crowd::Rect& r) {
    const float dx = std::max({r.minX - p.x, 0.0f, p.x - r.maxX});
    const float dy = std::max({r.minY - p.y, 0.0f, p.y - r.maxY});
    return std::hypot(dx, dy);
}

struct CrowdWorld {
    crowd::Crowd crowd;

    crowd::AgentId Add(crowd::Vec2 at, float radius = 0.4f, float priority = 0.5f) {
        return crowd.AddAgent({at, radius, priority, 5.0f});
    }
    // Steps `seconds` of frames, calling `eachFrame` before each step.
    void Run(float seconds, const std::function<void()>& eachFrame = {}) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int f = 0; f < frames; ++f) {
            if (eachFrame) eachFrame();
            crowd.Step(kDt);
        }
    }
    // Smallest centre distance over all pairs of `a` x `b` (a pair with itself excluded).
    float ClosestPair(const std::vector<crowd::AgentId>& a, const std::vector<crowd::AgentId>& b) const {
        float best = 1.0e9f;
        for (const auto& x : a) {
            for (const auto& y : b) {
                if (!(x == y)) best = std::min(best, Distance(crowd.Position(x), crowd.Position(y)));
            }
        }
        return best;
    }
    // FNV-1a over the bits of every position, in id order.
    std::uint64_t PositionHash(const std::vector<crowd::AgentId>& ids) const {
        std::uint64_t h = 1469598103934665603ull;
        for (const auto& id : ids) {
            const crowd::Vec2 p = crowd.Position(id);
            std::uint32_t bits[2];
            std::memcpy(&bits[0], &p.x, 4);
            std::memcpy(&bits[1], &p.y, 4);
            for (std::uint32_t b : bits) {
                for (int byte = 0; byte < 4; ++byte) {
                    h ^= (b >> (8 * byte)) & 0xFFu;
                    h *= 1099511628211ull;
                }
            }
        }
        return h;
    }
};

}  // namespace crowdtest
