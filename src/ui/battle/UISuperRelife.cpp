/*
 * Offers the fallen hero a revive together with one super weapon. OnOpen draws the rows for the
 * current hero and shows how many revives are left. Choosing a row reports the ad, records the
 * use, then revives the hero and grants the skill; giving up leads to the game-over panel instead.
 */
#include "ui/battle/UISuperRelife.h"

#include <fmt/format.h>

#include "battle/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "entity/Player.h"
#include "meta/CommonDataManager.h"
#include "platform/WatchAdChannel.h"
#include "skill/SuperWeaponOffers.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/BattleHero.h"

namespace wg {

void UISuperRelife::Awake() { BindClick(*this, "Window/GiveUpBtn", &UISuperRelife::OnGiveupRelive); }

void UISuperRelife::OnOpen(const std::any& /*uiData*/) {
    std::vector<SuperWeaponItemConfig> items;
    if (const Player* hero = BattleHero()) {
        // Without a hero the list stays empty, so the panel still opens, shows NoRowText and can
        // be left through the give-up button.
        items = SuperWeaponOffers::DrawReliefRows(*hero, eng::Random::Shared());
    } else {
        eng::Log::Error("超级复活面板找不到主角: {}", uiName);
    }
    ShowRows(items, kRowBtnText);
    SetActiveAt(gameObject(), "Window/NoRowText", items.empty());
    const CommonDataManager* common = CommonDataManager::Instance();
    const int used = common != nullptr ? common->GetCommonData().useSuperRelifeCount : 0;
    // With no use recorded this shows 1/1, after one use 0/1.
    ShowLeftCount(fmt::format(fmt::runtime(kLeftCountFormat), 1 - used));
}

void UISuperRelife::OnRowChosen(const std::string& skillId, bool /*watchedAd*/) {
    WatchAdChannel::OnWatchAd().Invoke(std::string(kWatchAdDesc));
    if (CommonDataManager* common = CommonDataManager::Instance()) common->RecordSuperRelifeCount();
    if (BattleManager* battle = BattleManager::Instance()) battle->SetHasUseSuperRelife(true);
    if (Player* hero = BattleHero()) {
        hero->Relive();
        hero->AddOrUpgradeSkill(skillId);
    }
    CloseUI();
}

void UISuperRelife::OnGiveupRelive() {
    CloseUI();
    BattleManager::OpenGameOverPanel();
}

}  // namespace wg
