/*
 * Pins down the arithmetic that turns positions into map cells and back, and the rule for how
 * large a cell must be against the camera view, using plain values and no scene.
 */
#include <gtest/gtest.h>

#include "battle/MapGrid.h"

namespace wg {
namespace {

struct CellCase {
    eng::Vec2 pos;
    eng::Vec2Int cell;
};

// A point on a shared edge belongs to the cell below or left of it.
TEST(MapGrid, PositionBelongsToTheCellWhoseRightOrTopEdgeItReaches) {
    const MapGrid grid({20.0f, 20.0f});
    // With 20-unit cells, cell n spans x above 20n - 10 up to and including 20n + 10, so 10 is
    // still cell 0 and -30, the right edge of cell -2, belongs to -2.
    const CellCase cases[] = {
        {{0.0f, 0.0f}, {0, 0}},    {{10.0f, 0.0f}, {0, 0}},   {{10.01f, 0.0f}, {1, 0}},
        {{-10.0f, 0.0f}, {-1, 0}}, {{-9.99f, 0.0f}, {0, 0}},  {{-30.0f, 0.0f}, {-2, 0}},
        {{0.0f, 10.01f}, {0, 1}},  {{0.0f, -10.0f}, {0, -1}}, {{50.0f, -50.0f}, {2, -3}},
    };
    for (const auto& c : cases) {
        const eng::Vec2Int cell = grid.CellAt(c.pos);
        EXPECT_EQ(cell, c.cell) << "(" << c.pos.x << ", " << c.pos.y << ") gave (" << cell.x << ", " << cell.y << ")";
    }
}

TEST(MapGrid, CellIsCentredOnItsIndexTimesTheCellSize) {
    const MapGrid grid({24.0f, 30.0f});
    EXPECT_EQ(grid.CenterOf({2, -1}), eng::Vec3(48.0f, -30.0f, 0.0f));
    EXPECT_EQ(grid.CellAt(grid.CenterOf({-3, 4}).xy()), (eng::Vec2Int{-3, 4}));
}

struct CoverCase {
    eng::Vec2 cellSize;
    bool covers;
};

TEST(MapGrid, CellCoversTheViewOnlyWhenAtLeastOneUnitLargerInEachAxis) {
    const eng::Vec2 view{10.0f, 16.0f};
    // The view is 10 x 16, so 11 x 17 just passes and 10.9 fails on x alone.
    const CoverCase cases[] = {
        {{11.0f, 17.0f}, true},
        {{24.0f, 24.0f}, true},
        {{10.9f, 17.0f}, false},
        {{11.0f, 16.5f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellCoversCameraView(c.cellSize, view), c.covers) << c.cellSize.x << " x " << c.cellSize.y;
    }
}

}  // namespace
}  // namespace wg
