#pragma once
#include <string>
#include <vector>

#include "battle/DropItemCount.h"
#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"

namespace wg {

enum class MonsterMoveRule : int {
    MoveToPlayer = 0,     // keeps chasing the hero
    MoveToPlayerDir = 1,  // keeps the direction it started with
};

struct MonsterConfig {
    std::string id;
    std::string monsterName;
    int hp = 0;  // before the level's hp ratio
    int damage = 0;
    float speed = 0.0f;
    MonsterMoveRule moveRule{};
    float damageInterval = 0.0f;  // seconds between contact hits
    int exp = 0;
    float priority = 0.0f;  // avoidance priority 0..1
    int mass = 0;           // subtracted from knock-back forces
    bool recoveryOutCamera = false;
    int recoveryTime = 0;  // seconds of life when > 0
    bool isFinalBoss = false;
    std::vector<std::string> skillIdList;
    bool killToWin = false;
    bool ignoreFrozenBuff = false;
    std::vector<DropItemCount> dropList;
    TemplateReference enemyPrefab;
    SpriteAnimationReference enemyIconAnim;
    ENG_REFLECT(MonsterConfig, id, monsterName, hp, damage, speed, moveRule, damageInterval, exp, priority, mass,
                recoveryOutCamera, recoveryTime, isFinalBoss, skillIdList, killToWin, ignoreFrozenBuff, dropList,
                enemyPrefab, enemyIconAnim)
};

}  // namespace wg
