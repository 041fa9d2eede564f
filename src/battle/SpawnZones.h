#pragma once
// Where new monsters appear: the quadrant around the hero with the fewest
// monsters, and a random point just outside the camera view on that side.
//
// Quadrants of an offset d: 0 = x >= 0, y >= 0 (upper right); 1 = x < 0, y >= 0;
// 2 = x < 0, y < 0; 3 = x >= 0, y < 0. A coordinate of exactly 0 counts as non-negative.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace wg {

inline constexpr int kSpawnZoneCount = 4;
using ZoneEnemyCount = std::array<int, kSpawnZoneCount>;

// The walkable extent of the map: a bounded axis keeps the ground within
// +-boundSize on that axis (the map's strip levels and the boss arena).
struct SpawnMapBounds {
    bool hasXBound = false;
    bool hasYBound = false;
    eng::Vec2 boundSize;
};

int ZoneOf(eng::Vec2 offset);
ZoneEnemyCount CountZoneEnemies(eng::Vec2 heroPos, const std::vector<eng::Vec2>& enemyPositions);
// The index of the smallest count; the lowest index wins a tie.
int GetEnemyMinZone(const ZoneEnemyCount& counts);
// A point outside `zoneBound` (the camera rectangle), at most one unit from its
// edge, on the side of zone `zoneIdx` seen from the rectangle's centre. On a
// bounded map the point keeps to the walkable strip. Zones outside 0..3 give the origin.
eng::Vec3 GetZoneRandomPos(int zoneIdx, const eng::Rect& zoneBound, const SpawnMapBounds& bounds, eng::Random& random);

}  // namespace wg
