#include "battle/LevelMapCheck.h"

#include "battle/MapGrid.h"
#include "engine/core/Log.h"

namespace wg {

bool CheckLevelMapConfig(const LevelMapConfig& map, eng::Vec2 cameraViewSize) {
    bool ok = true;
    // Smaller cells leave holes at the view's edges and are remade every frame.
    if (!CellCoversCameraView(map.cellSize, cameraViewSize)) {
        eng::Log::Error("地图格子小于镜头范围加一格 {}", map.id);
        ok = false;
    }
    if (map.randomMapList.empty()) {
        eng::Log::Error("地图格子模板列表为空 {}", map.id);
        ok = false;
    }
    return ok;
}

}  // namespace wg
