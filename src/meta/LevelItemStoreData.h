#pragma once
#include <string>

#include "engine/json/Reflect.h"

namespace wg {

// The player's progress in one level.
struct LevelItemStoreData {
    std::string levelId;
    bool isUnlock = false;
    int killBossCount = 0;
    int maxLifeTime = 0;  // seconds
    ENG_REFLECT(LevelItemStoreData, levelId, isUnlock, killBossCount, maxLifeTime)
};

}  // namespace wg
