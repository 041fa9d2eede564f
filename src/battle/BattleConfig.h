#pragma once
#include <string>

#include "audio/AudioClipConfig.h"
#include "battle/BattleItemAccelConfig.h"
#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"

namespace wg {

// Battle-wide settings: the special pickups, the shared effect templates and sounds.
struct BattleConfig {
    std::string loopAdSkillId;  // offered by the start offer panel
    std::string dropBoxId;      // battle item of the chest drop
    std::string dropFragmentId;
    BattleItemAccelConfig battleItemAccelConfig;
    TemplateReference hpDecNumPrefab;
    TemplateReference relifeTextPrefab;
    MaterialReference enemyHitMaterial;
    MaterialReference enemyDeadMaterial;
    TemplateReference enemyHitEffectPrefab;
    TemplateReference playerAddHpPrefab;
    TemplateReference playerRelifeEffPrefab;
    int chestCoin = 0;  // coins offered by the chest panel
    AudioClipConfig enemyHitAudio;
    AudioClipConfig battleBgm;
    ENG_REFLECT(BattleConfig, loopAdSkillId, dropBoxId, dropFragmentId, battleItemAccelConfig, hpDecNumPrefab,
                relifeTextPrefab, enemyHitMaterial, enemyDeadMaterial, enemyHitEffectPrefab, playerAddHpPrefab,
                playerRelifeEffPrefab, chestCoin, enemyHitAudio, battleBgm)
};

}  // namespace wg
