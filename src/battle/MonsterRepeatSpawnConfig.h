#pragma once
#include <string>
#include <vector>

#include "engine/json/Reflect.h"

namespace wg {

// A repeating wave schedule, current from `spawnTime` until the next entry takes over.
struct MonsterRepeatSpawnConfig {
    std::string id;  // decimal integer text
    int spawnTime = 0;
    std::vector<std::string> monsterIds;
    int maxCountInCamera = 0;        // no wave while this many enemies live
    std::vector<int> perSpawnRange;  // min and max base wave size
    int interval = 0;                // seconds between waves
    ENG_REFLECT(MonsterRepeatSpawnConfig, id, spawnTime, monsterIds, maxCountInCamera, perSpawnRange, interval)
};

}  // namespace wg
