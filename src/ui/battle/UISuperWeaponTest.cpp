/*
 * Offers super weapons to try before a battle begins. OnOpen shows the remaining trials at once,
 * while the rows wait in BuildRows until the configs are loaded. Taking a row and tapping the
 * close button both end in CloseUI, and OnClose then raises the event that the battle start waits
 * for.
 */
#include "ui/battle/UISuperWeaponTest.h"

#include <fmt/format.h>

#include "battle/BattleEvent.h"
#include "config/ConfigManager.h"
#include "entity/Player.h"
#include "meta/CommonDataManager.h"
#include "platform/WatchAdChannel.h"
#include "ui/ConfigReady.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/BattleHero.h"

namespace wg {

void UISuperWeaponTest::Awake() { BindClick(*this, "Window/CloseBtn", &UISuperWeaponTest::OnCloseBtnClick); }

void UISuperWeaponTest::OnOpen(const std::any& /*uiData*/) {
    const CommonDataManager* common = CommonDataManager::Instance();
    const int battles = common != nullptr ? common->GetCommonData().battleCount : 0;
    // An account with 0 battles sees 2/2, one with 1 battle sees 1/2.
    ShowLeftCount(fmt::format(fmt::runtime(kLeftCountFormat), kTrialBattles - battles));
    WhenConfigsLoaded(*this, &UISuperWeaponTest::BuildRows);
}

void UISuperWeaponTest::BuildRows() {
    const SuperWeaponTestConfig* config = ConfigManager::Instance()->Single<SuperWeaponTestConfig>();
    // A missing config gives an empty list, so the panel can still be closed.
    ShowRows(config != nullptr ? config->itemConfigList : std::vector<SuperWeaponItemConfig>{}, kRowBtnText);
}

void UISuperWeaponTest::OnRowChosen(const std::string& skillId, bool watchedAd) {
    if (watchedAd) WatchAdChannel::OnWatchAd().Invoke(std::string(kWatchAdDesc));
    if (Player* hero = BattleHero()) hero->AddOrUpgradeSkill(skillId);
    CloseUI();  // the battle starts with the weapon held
}

void UISuperWeaponTest::OnClose() {
    // Only a real close: reopening in place and clearing every panel run OnClose too.
    if (IsClosing()) BattleEvent::OnBattleStartPanelClose().Invoke();
}

}  // namespace wg
