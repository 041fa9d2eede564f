#pragma once
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"
#include "types/LevelDifficulty.h"

namespace wg {

// One level at one difficulty. Its difficulty shows only through its own ratios
// and spawn ranges; `level` + 1 is the next level of the unlock chain, and its
// decimal text is the map config id.
struct LevelConfig {
    std::string id;
    std::string levelName;
    int level = 0;
    LevelDifficulty difficultyLevel{};
    std::string repeatSpawnConfig;  // id range "a-b", see ParseSpawnIdRange
    std::string onceSpawnConfig;    // id range "a-b"
    float monsterHpRatio = 0.0f;
    float repeatMonsterCountRatio = 0.0f;
    float dropRatio = 0.0f;
    std::string finalBossId;
    std::string helpTip;
    SpriteReference bgImg;
    std::vector<SpriteAnimationReference> bossIconAnimPath;
    ENG_REFLECT(LevelConfig, id, levelName, level, difficultyLevel, repeatSpawnConfig, onceSpawnConfig, monsterHpRatio,
                repeatMonsterCountRatio, dropRatio, finalBossId, helpTip, bgImg, bossIconAnimPath)
};

}  // namespace wg
