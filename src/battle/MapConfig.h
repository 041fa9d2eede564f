#pragma once
#include <string>

#include "engine/core/Vec2Int.h"
#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"

namespace wg {

// A map cell template.
struct MapConfig {
    TemplateReference mapPrefab;
    ENG_REFLECT(MapConfig, mapPrefab)
};

// A boss arena, looked up by id.
struct LevelMapIdConfig : MapConfig {
    std::string id;
    ENG_REFLECT(LevelMapIdConfig, mapPrefab, id)
};

enum class RuleMapType : int {
    OffsetCell = 1,  // a random cell on the ring `cellNum` cells around the origin
    FixedCell = 2,   // exactly `cell`
};

// A special cell placed once when the level starts.
struct RuleMapConfig : MapConfig {
    RuleMapType ruleType{};
    int cellNum = 0;
    eng::Vec2Int cell;
    ENG_REFLECT(RuleMapConfig, mapPrefab, ruleType, cellNum, cell)
};

}  // namespace wg
