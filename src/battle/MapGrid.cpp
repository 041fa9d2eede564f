/*
 * Converts between world positions and cell indices, and decides whether a cell is big enough for
 * a camera view.
 */
#include "battle/MapGrid.h"

#include "engine/math/PortableMath.h"

namespace wg {

// With cells 10 wide, x = 5 gives ceil(0) = 0 and x = 6 gives ceil(0.1) = 1, while x = -5 gives
// ceil(-1) = -1.
eng::Vec2Int MapGrid::CellAt(eng::Vec2 pos) const {
    return {static_cast<int>(eng::math::Ceil((pos.x - halfSize_.x) / cellSize_.x)),
            static_cast<int>(eng::math::Ceil((pos.y - halfSize_.y) / cellSize_.y))};
}

eng::Vec3 MapGrid::CenterOf(eng::Vec2Int cell) const {
    return {static_cast<float>(cell.x) * cellSize_.x, static_cast<float>(cell.y) * cellSize_.y, 0.0f};
}

eng::Vec2 CameraBoundSize(eng::Vec2 cameraViewSize) { return cameraViewSize + eng::Vec2(1.0f, 1.0f); }

bool CellCoversCameraView(eng::Vec2 cellSize, eng::Vec2 cameraViewSize) {
    const eng::Vec2 bound = CameraBoundSize(cameraViewSize);
    return cellSize.x >= bound.x && cellSize.y >= bound.y;
}

}  // namespace wg
