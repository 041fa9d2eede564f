#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"

namespace wg {

enum class MonsterOnceCreateType : int {
    Monster = 0,
    BattleItem = 1,
};

enum class MonsterOnceSpawnType : int {
    Normal = 0,
    Formation = 1,
    Radius = 2,
    PlayerOffset = 3,
};

// One group spawned at exactly one battle second.
struct MonsterOnceSpawnConfig {
    std::string id;  // decimal integer text
    int spawnTime = 0;
    MonsterOnceCreateType createType{};
    std::vector<std::string> monsterIds;
    std::vector<std::string> itemIds;
    MonsterOnceSpawnType spawnType{};
    TemplateReference formationConfig;  // a template carrying a MonsterFormation
    bool sameMoveDir = false;
    float radius = 0.0f;
    float count = 0.0f;    // monsters on the ring; a fraction rounds the number up
    eng::Vec2 offsetVec2;  // from the hero
    ENG_REFLECT(MonsterOnceSpawnConfig, id, spawnTime, createType, monsterIds, itemIds, spawnType, formationConfig,
                sameMoveDir, radius, count, offsetVec2)
};

}  // namespace wg
