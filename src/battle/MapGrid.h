#pragma once
// The regular grid the map cells lie on: cell (i, j) is centred at
// (i * cellSize.x, j * cellSize.y) and covers x in (i*w - w/2, i*w + w/2], so a
// point on a shared edge belongs to the cell below or left of it.
#include "engine/core/Math.h"
#include "engine/core/Vec2Int.h"

namespace wg {

class MapGrid {
public:
    MapGrid() = default;
    explicit MapGrid(eng::Vec2 cellSize) : cellSize_(cellSize), halfSize_(cellSize * 0.5f) {}

    eng::Vec2 cellSize() const { return cellSize_; }
    eng::Vec2 halfSize() const { return halfSize_; }

    eng::Vec2Int CellAt(eng::Vec2 pos) const;
    eng::Vec3 CenterOf(eng::Vec2Int cell) const;

private:
    eng::Vec2 cellSize_;
    eng::Vec2 halfSize_;
};

// The view's corners are tested one half unit beyond each edge, so a cell at
// least the view plus one unit wide and high keeps the view always covered.
eng::Vec2 CameraBoundSize(eng::Vec2 cameraViewSize);
bool CellCoversCameraView(eng::Vec2 cellSize, eng::Vec2 cameraViewSize);

}  // namespace wg
