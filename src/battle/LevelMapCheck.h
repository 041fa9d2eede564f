#pragma once
// Content rules of a level's map record that the map cannot repair at run
// time; shared by the map's start and the content check.
#include "battle/LevelMapConfig.h"
#include "engine/core/Math.h"

namespace wg {

// Logs every broken rule of `map` for a camera view of `cameraViewSize`
// (cells too small to keep the view covered, no ordinary cell template);
// true when there was none.
bool CheckLevelMapConfig(const LevelMapConfig& map, eng::Vec2 cameraViewSize);

}  // namespace wg
