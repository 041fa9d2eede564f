/*
 * Picks the side a wave comes from and a point on it. Enemy positions are first sorted into
 * quadrant counts around the hero, the lowest count names the zone, and GetZoneRandomPos turns
 * that zone into a point past the camera rectangle. Nothing is kept between calls: the counts and
 * the random source belong to the caller.
 */
#include "battle/SpawnZones.h"

#include <algorithm>

namespace wg {

namespace {

// The world units a spawn point may lie beyond the camera edge.
constexpr float kEdgeBand = 1.0f;

bool IsRightZone(int zone) { return zone == 0 || zone == 3; }
bool IsUpperZone(int zone) { return zone == 0 || zone == 1; }

// Unbounded map: one of the two edge bands of the zone's corner, picked at random.
eng::Vec2 UnboundedOffset(int zone, float halfW, float halfH, eng::Random& random) {
    const bool alongHorizontalEdge = random.Range(0, 1) == 0;
    const float xSign = IsRightZone(zone) ? 1.0f : -1.0f;
    const float ySign = IsUpperZone(zone) ? 1.0f : -1.0f;
    float x = 0.0f;
    float y = 0.0f;
    // With halfW 8 and halfH 5, zone 1 gets either x in -8..0 with y in 5..6, or x in -9..-8 with
    // y in 0..5.
    if (alongHorizontalEdge) {
        x = xSign * random.Range(0.0f, halfW);
        y = ySign * random.Range(halfH, halfH + kEdgeBand);
    } else {
        x = xSign * random.Range(halfW, halfW + kEdgeBand);
        y = ySign * random.Range(0.0f, halfH);
    }
    return {x, y};
}

}  // namespace

int ZoneOf(eng::Vec2 offset) {
    if (offset.y >= 0.0f) return offset.x >= 0.0f ? 0 : 1;
    return offset.x >= 0.0f ? 3 : 2;
}

ZoneEnemyCount CountZoneEnemies(eng::Vec2 heroPos, const std::vector<eng::Vec2>& enemyPositions) {
    ZoneEnemyCount counts{};
    for (const eng::Vec2 pos : enemyPositions) ++counts[static_cast<std::size_t>(ZoneOf(pos - heroPos))];
    return counts;
}

int GetEnemyMinZone(const ZoneEnemyCount& counts) {
    return static_cast<int>(std::min_element(counts.begin(), counts.end()) - counts.begin());
}

eng::Vec3 GetZoneRandomPos(int zoneIdx, const eng::Rect& zoneBound, const SpawnMapBounds& bounds, eng::Random& random) {
    if (zoneIdx < 0 || zoneIdx >= kSpawnZoneCount) return {};
    const eng::Vec2 c = zoneBound.center();
    const float halfW = zoneBound.width * 0.5f;
    const float halfH = zoneBound.height * 0.5f;
    if (bounds.hasYBound) {
        // Only left or right matters here: zones 0 and 3 share the right side, one full unit past
        // the edge, since the strip limits y.
        const float x = c.x + (IsRightZone(zoneIdx) ? 1.0f : -1.0f) * (halfW + kEdgeBand);
        // The view and the strip are intersected: with c.y 3, halfH 5 and a bound of 4, y is drawn
        // from -2..4.
        const float y =
            random.Range(std::max(c.y - halfH, -bounds.boundSize.y), std::min(c.y + halfH, bounds.boundSize.y));
        return {x, y, 0.0f};
    }
    if (bounds.hasXBound) {
        const float y = c.y + (IsUpperZone(zoneIdx) ? 1.0f : -1.0f) * (halfH + kEdgeBand);
        const float x =
            random.Range(std::max(c.x - halfW, -bounds.boundSize.x), std::min(c.x + halfW, bounds.boundSize.x));
        return {x, y, 0.0f};
    }
    const eng::Vec2 offset = UnboundedOffset(zoneIdx, halfW, halfH, random);
    return {c.x + offset.x, c.y + offset.y, 0.0f};
}

}  // namespace wg
