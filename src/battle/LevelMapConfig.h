#pragma once
#include <string>
#include <vector>

#include "battle/MapConfig.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/json/Reflect.h"

namespace wg {

// The ground of a level; keyed by the decimal text of the level number. Cells
// must be at least the camera view plus one unit in each axis.
struct LevelMapConfig {
    std::string id;
    eng::Vec2 cellSize;  // world units
    eng::Vec3 gridSize;  // background tile size inside the cells
    eng::Color defaultBgColor;
    bool onlyHorizontal = false;  // the ground is row 0 only
    std::vector<MapConfig> randomMapList;
    std::vector<RuleMapConfig> ruleMapList;
    std::vector<LevelMapIdConfig> bossMapList;
    ENG_REFLECT(LevelMapConfig, id, cellSize, gridSize, defaultBgColor, onlyHorizontal, randomMapList, ruleMapList,
                bossMapList)
};

}  // namespace wg
