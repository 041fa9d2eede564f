/*
 * Buckets points and rectangles into one uniform grid, both as flat index lists cut into ranges by
 * a prefix-summed start array. Build fixes the origin, cell size and dimensions, then sorts the
 * points; BindObstacles reuses that geometry, so it must run after Build and again after each
 * rebuild. Both go through ColumnOf and RowOf, so a point and a rectangle at the same coordinate
 * agree on the cell.
 */
#include "crowd/CrowdGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace crowd {

namespace {

// Grid extents are kept well inside int range even for far-flung agents.
constexpr float kMaxCellsPerAxis = 1.0e6f;

}  // namespace

// Clamps to the border columns: the upper clamp also catches a point on the far edge that rounding
// would push one column too far.
int CrowdGrid::ColumnOf(float x) const {
    const float c = (x - originX_) * inverseWidth_;
    return c <= 0.0f ? 0 : std::min(static_cast<int>(c), columns_ - 1);
}

int CrowdGrid::RowOf(float y) const {
    const float r = (y - originY_) * inverseHeight_;
    return r <= 0.0f ? 0 : std::min(static_cast<int>(r), rows_ - 1);
}

void CrowdGrid::Build(const float* x, const float* y, std::uint32_t count, float minWidth, float minHeight,
                      std::uint32_t maxCells) {
    assert(count > 0 && minWidth > 0.0f && minHeight > 0.0f && maxCells > 0 &&
           "grid needs points and a positive cell size");
    float minX = x[0], maxX = x[0], minY = y[0], maxY = y[0];
    for (std::uint32_t i = 1; i < count; ++i) {
        minX = std::min(minX, x[i]);
        maxX = std::max(maxX, x[i]);
        minY = std::min(minY, y[i]);
        maxY = std::max(maxY, y[i]);
    }
    const float width = maxX - minX;
    const float height = maxY - minY;
    float cellWidth = minWidth;
    float cellHeight = minHeight;
    // Widen the cells until the grid fits its budget (and int range).
    const float budget = static_cast<float>(maxCells);
    // Ends for finite bounds, since doubling shrinks the grid towards a single cell and `maxCells`
    // is at least 1. A 100 x 50 area with 10 x 10 cells and a budget of 20 needs 11 * 6 = 66
    // cells; at 20 x 20 it needs 6 * 3 = 18 and fits.
    for (;;) {
        const float cols = std::floor(width / cellWidth) + 1.0f;
        const float rows = std::floor(height / cellHeight) + 1.0f;
        if (cols <= kMaxCellsPerAxis && rows <= kMaxCellsPerAxis && cols * rows <= budget) break;
        cellWidth *= 2.0f;
        cellHeight *= 2.0f;
    }
    originX_ = minX;
    originY_ = minY;
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    inverseWidth_ = 1.0f / cellWidth;
    inverseHeight_ = 1.0f / cellHeight;
    columns_ = static_cast<int>(std::floor(width / cellWidth)) + 1;
    rows_ = static_cast<int>(std::floor(height / cellHeight)) + 1;
    const auto cells = static_cast<std::uint32_t>(columns_ * rows_);

    // Room for the largest grid this many points can make, so a crowd that
    // spreads out does not reallocate.
    for (auto* perCell : {&cellStart_, &cursor_, &obstacleStart_}) perCell->reserve(maxCells + 1);
    cellStart_.assign(cells + 1, 0);
    pointCell_.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto c = static_cast<std::uint32_t>(RowOf(y[i]) * columns_ + ColumnOf(x[i]));
        pointCell_[i] = c;
        // Counted one place up, so the running sum turns counts into begins: counts 2, 0, 3 are
        // stored as 0, 2, 0, 3 and become 0, 2, 2, 5. The empty middle cell gets begin == end.
        ++cellStart_[c + 1];
    }
    for (std::uint32_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    // Stable placement: within a cell, points keep their input order.
    order_.resize(count);
    sortedCell_.resize(count);
    // A copy advances during placement, so `cellStart_` keeps the begins; the final total is no
    // cell's begin and is left off.
    cursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t c = pointCell_[i];
        const std::uint32_t at = cursor_[c]++;
        order_[at] = i;
        sortedCell_[at] = c;
    }
}

void CrowdGrid::BindObstacles(const std::vector<Rect>& rects, float margin) {
    const auto cells = static_cast<std::uint32_t>(columns_ * rows_);
    // Zeroed before the early return, so without rectangles every cell reads as an empty range.
    obstacleStart_.assign(cells + 1, 0);
    obstacleList_.clear();
    if (rects.empty()) return;
    const float maxX = originX_ + static_cast<float>(columns_) * cellWidth_;
    const float maxY = originY_ + static_cast<float>(rows_) * cellHeight_;
    struct Span {
        int c0, c1, r0, r1;
    };
    auto spanOf = [&](const Rect& r, Span& s) {
        // Must come before the clamping below, which would otherwise list a far-off rectangle in
        // the border cells.
        if (r.maxX + margin < originX_ || r.minX - margin > maxX || r.maxY + margin < originY_ ||
            r.minY - margin > maxY) {
            return false;
        }
        s = {ColumnOf(r.minX - margin), ColumnOf(r.maxX + margin), RowOf(r.minY - margin), RowOf(r.maxY + margin)};
        return true;
    };
    // Count, prefix, fill: one pass per phase, no per-cell containers.
    for (const Rect& r : rects) {
        Span s;
        if (!spanOf(r, s)) continue;
        for (int row = s.r0; row <= s.r1; ++row) {
            for (int col = s.c0; col <= s.c1; ++col)
                ++obstacleStart_[static_cast<std::uint32_t>(row * columns_ + col) + 1];
        }
    }
    for (std::uint32_t c = 0; c < cells; ++c) obstacleStart_[c + 1] += obstacleStart_[c];
    obstacleList_.resize(obstacleStart_[cells]);
    // The cursor per cell starts at its begin; the begins are restored after.
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(rects.size()); ++i) {
        Span s;
        if (!spanOf(rects[i], s)) continue;
        for (int row = s.r0; row <= s.r1; ++row) {
            for (int col = s.c0; col <= s.c1; ++col) {
                obstacleList_[obstacleStart_[static_cast<std::uint32_t>(row * columns_ + col)]++] = i;
            }
        }
    }
    // Filling moved each begin up to its cell's end: 0, 2, 2, 5 became 2, 2, 5, 5. Shifting up by
    // one restores it, from the top down so no value is overwritten before it is read.
    for (std::uint32_t c = cells; c > 0; --c) obstacleStart_[c] = obstacleStart_[c - 1];
    obstacleStart_[0] = 0;
}

}  // namespace crowd
