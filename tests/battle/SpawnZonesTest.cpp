/*
 * Checks the geometry that decides where monsters appear: counting enemies by quadrant around the
 * hero, choosing the quietest quadrant, and drawing a point just outside the camera view on that
 * side. Quadrants run from 0 at the upper right through upper left and lower left to 3 at the
 * lower right. The random draws use a fixed seed, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/SpawnZones.h"

namespace {

using wg::GetZoneRandomPos;
using wg::SpawnMapBounds;

struct MinZoneCase {
    wg::ZoneEnemyCount counts;
    int zone;
};

TEST(SpawnZones, QuietestQuadrantWithTheLowestIndexOnTies) {
    for (const MinZoneCase& c : {MinZoneCase{{3, 1, 1, 2}, 1}, MinZoneCase{{0, 0, 0, 0}, 0},
                                 MinZoneCase{{2, 2, 2, 1}, 3}, MinZoneCase{{5, 4, 0, 0}, 2}})
        EXPECT_EQ(wg::GetEnemyMinZone(c.counts), c.zone) << c.counts[0] << c.counts[1] << c.counts[2] << c.counts[3];
}

TEST(SpawnZones, EnemiesCountInTheQuadrantOfTheirOffsetFromTheHero) {
    const eng::Vec2 hero{10.0f, 10.0f};
    // On an axis a coordinate of 0 counts as non-negative.
    const std::vector<eng::Vec2> enemies{{10.0f, 10.0f}, {9.9f, 10.0f},  {10.0f, 9.9f},
                                         {9.0f, 9.0f},   {11.0f, 12.0f}, {8.0f, 12.0f}};
    // By offset, (0, 0) and (1, 2) fall in quadrant 0, (-0.1, 0) and (-2, 2) in 1, (-1, -1) in 2
    // and (0, -0.1) in 3.
    EXPECT_EQ(wg::CountZoneEnemies(hero, enemies), (wg::ZoneEnemyCount{2, 2, 1, 1}));
}

// A 10 x 16 camera view centred on the origin.
constexpr eng::Rect kCamera{-5.0f, -8.0f, 10.0f, 16.0f};

bool InBand(float v, float lo, float hi) { return v >= lo && v <= hi; }

TEST(SpawnZones, OpenMapSpawnsJustOutsideTheViewOnTheZonesSide) {
    eng::Random random(7);
    for (int zone = 0; zone < wg::kSpawnZoneCount; ++zone) {
        for (int i = 0; i < 200; ++i) {
            const eng::Vec3 p = GetZoneRandomPos(zone, kCamera, {}, random);
            // The view reaches 5 units sideways and 8 up and down; points must lie in the band one
            // unit wide around it.
            const bool beside = InBand(std::abs(p.x), 5.0f, 6.0f) && std::abs(p.y) <= 8.0f;
            const bool aboveOrBelow = InBand(std::abs(p.y), 8.0f, 9.0f) && std::abs(p.x) <= 5.0f;
            EXPECT_TRUE(beside || aboveOrBelow) << zone << ": " << p.x << "," << p.y;
            EXPECT_EQ(p.x >= 0.0f, zone == 0 || zone == 3) << zone << ": " << p.x;
            EXPECT_EQ(p.y >= 0.0f, zone == 0 || zone == 1) << zone << ": " << p.y;
        }
    }
}

TEST(SpawnZones, StripMapsSpawnBesideTheViewWithinTheStrip) {
    eng::Random random(7);
    // On a strip the point sits exactly one unit outside the view, at 5 + 1 = 6 or 8 + 1 = 9,
    // while the other coordinate stays within 3 or 2 of the centre.
    const SpawnMapBounds horizontalStrip{false, true, {0.0f, 3.0f}};
    const SpawnMapBounds verticalStrip{true, false, {2.0f, 0.0f}};
    for (int i = 0; i < 100; ++i) {
        const eng::Vec3 right = GetZoneRandomPos(3, kCamera, horizontalStrip, random);
        EXPECT_FLOAT_EQ(right.x, 6.0f);
        EXPECT_TRUE(InBand(right.y, -3.0f, 3.0f)) << right.y;
        const eng::Vec3 left = GetZoneRandomPos(1, kCamera, horizontalStrip, random);
        EXPECT_FLOAT_EQ(left.x, -6.0f);
        const eng::Vec3 below = GetZoneRandomPos(2, kCamera, verticalStrip, random);
        EXPECT_FLOAT_EQ(below.y, -9.0f);
        EXPECT_TRUE(InBand(below.x, -2.0f, 2.0f)) << below.x;
    }
}

TEST(SpawnZones, UnknownZoneGivesTheOrigin) {
    eng::Random random(7);
    // Valid zones are 0 to 3, so these lie just past either end.
    for (const int zone : {-1, 4}) EXPECT_EQ(GetZoneRandomPos(zone, kCamera, {}, random), eng::Vec3{});
}

}  // namespace
