#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"
#include "meta/HeroState.h"
#include "meta/HeroUnlockType.h"
#include "types/AdditionCount.h"
#include "types/CurrencyType.h"

namespace wg {

struct HeroConfig {
    std::string id;
    std::string heroName;
    std::string desc;
    std::string unFindDesc;  // shown while the hero is not yet found
    int hp = 0;
    float moveSpeed = 0.0f;
    HeroState initHeroState{};  // in a new account
    HeroUnlockType unlockType{};
    CurrencyCount currencyCount;  // price of a Currency unlock
    int shareNeedTime = 0;        // seconds a Share hero waits after being found
    int lucky = 0;
    SpriteReference bgSprite;
    eng::Color trailColor = eng::Color::White();
    SkeletonReference heroSpine;
    SkeletonReference heroUpgradeSpine;            // after wake-up
    std::vector<AdditionCount> additionCountList;  // lv 0: from battle start
    std::vector<std::string> skillIdList;          // the first is the signature skill

    // The signature skill, or empty when the hero starts with none.
    const std::string& FirstSkillId() const;

    ENG_REFLECT(HeroConfig, id, heroName, desc, unFindDesc, hp, moveSpeed, initHeroState, unlockType, currencyCount,
                shareNeedTime, lucky, bgSprite, trailColor, heroSpine, heroUpgradeSpine, additionCountList, skillIdList)
};

}  // namespace wg
