#pragma once
// Battle flow and battle statistics channels. Each channel is created on first
// use and lives for the whole process.
#include <string>

#include "framework/CustomEvent.h"
#include "types/BattleItemType.h"

namespace wg {

class BattleEvent {
public:
    BattleEvent() = delete;

    static CustomEvent<>& OnBattlePrestart();
    static CustomEvent<>& OnBattleStart();
    static CustomEvent<>& OnBattlePause();
    static CustomEvent<>& OnBattleResume();
    static CustomEvent<>& OnBattleEnd();
    // Battle time in whole seconds.
    static CustomEvent<int>& OnBattleTimeChange();
    static CustomEvent<BattleItemType>& OnBattleItemGet();
    // The hero's new level.
    static CustomEvent<int>& OnUpgradeLv();
    static CustomEvent<>& OnUpdateHp();
    static CustomEvent<>& OnUpdateExp();
    // Skill id.
    static CustomEvent<std::string>& OnAddSkill();
    static CustomEvent<std::string>& OnRemoveSkill();
    static CustomEvent<>& OnAddCoin();
    static CustomEvent<>& OnAddHitEnemyCount();
    static CustomEvent<>& OnAddHeroFragment();
    static CustomEvent<>& OnBattleStartPanelClose();
    static CustomEvent<>& OnBossTipClose();
    // Monster config id, current hp, maximum hp, the enemy object's unique id.
    static CustomEvent<std::string, int, int, int>& OnBossHpChange();
};

}  // namespace wg
