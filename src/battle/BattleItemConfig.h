/*
 * Describes pickups as plain reflected data: what an item is, how it behaves when collected, and
 * what it gives or drops. BattleItemConfig holds a list of TimeAddValue steps for values that
 * change as the battle goes on.
 */
#pragma once
#include <string>
#include <vector>

#include "audio/AudioClipConfig.h"
#include "battle/BattleRandomItemConfig.h"
#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"
#include "types/BattleItemType.h"

namespace wg {

// A coin's value from battle second `time` on.
struct TimeAddValue {
    // Entries {0, 1} and {60, 3} describe a coin worth 1 through second 59 and 3 from second 60.
    int time = 0;
    int addValue = 0;
    ENG_REFLECT(TimeAddValue, time, addValue)
};

// One kind of pickup.
struct BattleItemConfig {
    std::string id;
    // The braces value-initialize the type, so an item built without one still holds a defined
    // value.
    BattleItemType type{};
    std::string itemName;
    std::string desc;
    bool useEnemyExp = false;
    bool canAddLevelRatio = false;
    bool ignoreMagnet = false;
    bool isFlyToPlayer = false;
    bool autoRecycle = false;
    TemplateReference prefab;
    AudioClipConfig audioConfig;
    std::string bossMapId;
    std::string bossOnceCreateConfigId;
    float addValue = 0.0f;
    std::vector<TimeAddValue> timeAddValue;  // sorted by time
    std::string skillId;
    BattleRandomItemConfig extraDropRandom;  // no elements: no extra drop
    ENG_REFLECT(BattleItemConfig, id, type, itemName, desc, useEnemyExp, canAddLevelRatio, ignoreMagnet, isFlyToPlayer,
                autoRecycle, prefab, audioConfig, bossMapId, bossOnceCreateConfigId, addValue, timeAddValue, skillId,
                extraDropRandom)
};

}  // namespace wg
