/*
 * Defines the battle's event channels, through which the battle code tells listeners about changes
 * without knowing them. Each accessor owns a function-local static and returns a reference to it,
 * so senders and listeners that call the same accessor share one channel. BattleManager sends the
 * flow events and the time event, updating its own state before it invokes them.
 */
#include "battle/BattleEvent.h"

#include "engine/core/NoDestructor.h"

namespace wg {

CustomEvent<>& BattleEvent::OnBattlePrestart() {
    // A local static is built once, on the first call, so static objects in other files can use it
    // whatever their initialization order. NoDestructor skips its destruction, so code running at
    // process exit can still reach the channel.
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& BattleEvent::OnBattleStart() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& BattleEvent::OnBattlePause() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& BattleEvent::OnBattleResume() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

// Invoked by EndBattle after the payout and task reports but before the resume record is cleared.
CustomEvent<>& BattleEvent::OnBattleEnd() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

// Sent by BattleManager::Update once per counted second, after that second's spawn checks.
CustomEvent<int>& BattleEvent::OnBattleTimeChange() {
    static eng::NoDestructor<CustomEvent<int>> channel;
    return *channel;
}

CustomEvent<BattleItemType>& BattleEvent::OnBattleItemGet() {
    static eng::NoDestructor<CustomEvent<BattleItemType>> channel;
    return *channel;
}

CustomEvent<int>& BattleEvent::OnUpgradeLv() {
    static eng::NoDestructor<CustomEvent<int>> channel;
    return *channel;
}

CustomEvent<>& BattleEvent::OnUpdateHp() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& BattleEvent::OnUpdateExp() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<std::string>& BattleEvent::OnAddSkill() {
    static eng::NoDestructor<CustomEvent<std::string>> channel;
    return *channel;
}

CustomEvent<std::string>& BattleEvent::OnRemoveSkill() {
    static eng::NoDestructor<CustomEvent<std::string>> channel;
    return *channel;
}

CustomEvent<>& BattleEvent::OnAddCoin() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& BattleEvent::OnAddHitEnemyCount() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& BattleEvent::OnAddHeroFragment() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& BattleEvent::OnBattleStartPanelClose() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<>& BattleEvent::OnBossTipClose() {
    static eng::NoDestructor<CustomEvent<>> channel;
    return *channel;
}

CustomEvent<std::string, int, int, int>& BattleEvent::OnBossHpChange() {
    static eng::NoDestructor<CustomEvent<std::string, int, int, int>> channel;
    return *channel;
}

}  // namespace wg
