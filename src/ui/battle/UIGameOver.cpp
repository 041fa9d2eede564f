/*
 * Shows how the run ended and offers two ways on: a revive after a video, or the confirm that
 * settles the run. BattleManager holds what both depend on, whether the final boss was killed and
 * whether the revive is spent. While a video is showing the confirm is refused, so the run cannot
 * be ended under a pending revive.
 */
#include "ui/battle/UIGameOver.h"

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "entity/Player.h"
#include "framework/IPanelOpener.h"
#include "platform/WatchAdChannel.h"
#include "ui/PanelWidgets.h"
#include "ui/TranslationManager.h"
#include "ui/battle/BattleHero.h"
#include "ui/tasks/CumulativeRewardBar.h"

namespace wg {

void UIGameOver::Awake() {
    BindClick(*this, "Window/ReliveBtn", &UIGameOver::OnReliveBtnClick);
    BindClick(*this, "Window/ConfirmBtn", &UIGameOver::OnConfirmResultBtnClick);
}

void UIGameOver::OnOpen(const std::any& /*uiData*/) {
    video_.Reset();
    // The account's milestones, to look at: they are claimed in the lobby.
    std::vector<CumulativeRewardBar*> bars;
    gameObject().GetComponentsInChildren(bars);
    for (CumulativeRewardBar* bar : bars) bar->Build(/*clickable=*/false);
    RefreshView();
}

void UIGameOver::RefreshView() {
    const BattleManager& battle = *BattleManager::Instance();
    SetActiveAt(gameObject(), "Window/Victory", battle.IsKillFinalBoss());
    SetActiveAt(gameObject(), "Window/Defeat", !battle.IsKillFinalBoss());
    SetActiveAt(gameObject(), "Window/ReliveBtn", !battle.HasWatchAdRelive());
}

void UIGameOver::OnReliveBtnClick() {
    if (BattleManager::Instance()->HasWatchAdRelive()) return;
    video_.Show(*this, &UIGameOver::OnReliveWatched);
}

void UIGameOver::OnReliveWatched() {
    CloseUI();
    // Set here in the video's callback and not on the tap, so a tap alone does not use up the
    // battle's one revive.
    BattleManager::Instance()->SetHasWatchAdRelive(true);
    if (Player* hero = BattleHero()) hero->Relive();
    WatchAdChannel::OnWatchAd().Invoke(std::string(kReliveDesc));
}

void UIGameOver::OnConfirmResultBtnClick() {
    if (video_.showing()) return;  // the video's answer decides
    CloseUI();
    BattleManager::Instance()->EndBattle();
    // First half of the screen transition: UIResult::OnOpen takes the second capture and plays it,
    // so this must come before the result panel opens.
    if (TranslationManager* translation = TranslationManager::Instance()) translation->CaptureToFirst();
    Panels::OpenUI(kResultPanel);
}

}  // namespace wg
