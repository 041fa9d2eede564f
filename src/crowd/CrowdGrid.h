#pragma once
// The crowd's uniform grid, rebuilt every step over the agents' bounds: agents
// are counting-sorted into cells (cell order is the neighbour scan's order),
// and obstacle rectangles are listed in every cell they could matter to.
// Buffers grow to the largest crowd seen and are then reused.
#include <cstdint>
#include <vector>

#include "crowd/CrowdTypes.h"

namespace crowd {

class CrowdGrid {
public:
    // Sorts `count` points into cells at least `minWidth` x `minHeight`, with
    // no more than `maxCells` cells (the cells double on both axes to keep
    // that bound).
    void Build(const float* x, const float* y, std::uint32_t count, float minWidth, float minHeight,
               std::uint32_t maxCells);
    // Lists each rectangle, grown by `margin` on every side, in the cells it
    // covers; rectangles off the grid are left out.
    void BindObstacles(const std::vector<Rect>& rects, float margin);

    // Sorted position -> the point's index as given to Build.
    const std::vector<std::uint32_t>& Order() const { return order_; }
    std::uint32_t CellOfSorted(std::uint32_t sorted) const { return sortedCell_[sorted]; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // A cell's size as built: the size asked for, doubled as often as the
    // budget needed.
    float CellWidth() const { return cellWidth_; }
    float CellHeight() const { return cellHeight_; }
    // Sorted positions [begin, end) of the points in a cell.
    std::uint32_t CellBegin(std::uint32_t cell) const { return cellStart_[cell]; }
    std::uint32_t CellEnd(std::uint32_t cell) const { return cellStart_[cell + 1]; }
    // Obstacle indices [begin, end) into ObstacleList() for a cell.
    std::uint32_t ObstacleBegin(std::uint32_t cell) const { return obstacleStart_[cell]; }
    std::uint32_t ObstacleEnd(std::uint32_t cell) const { return obstacleStart_[cell + 1]; }
    const std::vector<std::uint32_t>& ObstacleList() const { return obstacleList_; }

private:
    int ColumnOf(float x) const;
    int RowOf(float y) const;

    float originX_ = 0.0f;
    float originY_ = 0.0f;
    float cellWidth_ = 1.0f;
    float cellHeight_ = 1.0f;
    float inverseWidth_ = 1.0f;
    float inverseHeight_ = 1.0f;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint32_t> cellStart_;  // cells + 1 prefix sums
    std::vector<std::uint32_t> pointCell_;  // by input index
    std::vector<std::uint32_t> sortedCell_;
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> cursor_;  // fill position per cell while sorting
    std::vector<std::uint32_t> obstacleStart_;
    std::vector<std::uint32_t> obstacleList_;
};

}  // namespace crowd
