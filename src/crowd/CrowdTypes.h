#pragma once
// Plain values of the crowd simulation. World units throughout; speeds in
// world units per second. The module stands alone (standard library only), so
// its callers convert their own vector types at the boundary.
#include <cstdint>

namespace crowd {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr bool operator==(const Vec2&) const = default;
};

// An axis-aligned obstacle rectangle by its corners; agents keep their whole
// disc out of it.
struct Rect {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    constexpr bool operator==(const Rect&) const = default;
};

// A generation-checked slot reference. The null id (generation 0) is never
// handed out; an id whose slot was freed or reused reads as gone.
template <class Tag>
struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const SlotId&) const = default;
};

using AgentId = SlotId<struct AgentTag>;
using ObstacleId = SlotId<struct ObstacleTag>;

// What an agent is made with. Priority is 0..1: the higher, the more the
// others give way to it.
struct AgentParams {
    Vec2 position;
    float radius = 0.4f;
    float priority = 0.5f;
    // Cap on the avoidance-corrected speed; steering calls may raise it.
    float maxSpeed = 5.0f;
};

}  // namespace crowd
