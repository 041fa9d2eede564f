#include "ui/battle/UIGameOver.h"

#include <string>

#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "entity/Player.h"
#include "framework/IPanelOpener.h"
#include "platform/WatchAdChannel.h"
#include "platform/ads/AdsManager.h"
#include "ui/PanelWidgets.h"
#include "ui/TranslationManager.h"
#include "world/BattleScene.h"

namespace wg {

void UIGameOver::Awake() {
    BindClick(*this, "Window/ReliveBtn", &UIGameOver::OnReliveBtnClick);
    BindClick(*this, "Window/ConfirmBtn", &UIGameOver::OnConfirmResultBtnClick);
}

void UIGameOver::OnOpen(const std::any& /*uiData*/) {
    adShowing_ = false;
    RefreshView();
}

void UIGameOver::RefreshView() {
    const BattleManager& battle = *BattleManager::Instance();
    SetActiveAt(gameObject(), "Window/Victory", battle.IsKillFinalBoss());
    SetActiveAt(gameObject(), "Window/Defeat", !battle.IsKillFinalBoss());
    SetActiveAt(gameObject(), "Window/ReliveBtn", !battle.HasWatchAdRelive());
}

void UIGameOver::OnReliveBtnClick() {
    AdsManager* ads = AdsManager::Instance();
    if (adShowing_ || ads == nullptr || BattleManager::Instance()->HasWatchAdRelive()) return;
    adShowing_ = true;
    const eng::Handle<UIGameOver> self(this);
    ads->ShowRewardVideo(ads->adIds().battleRewardVideoId, [self](bool rewarded, int /*code*/) {
        UIGameOver* panel = self.Get();
        if (panel == nullptr) return;
        panel->adShowing_ = false;
        if (rewarded && !panel->IsClosing()) panel->OnReliveWatched();
    });
}

void UIGameOver::OnReliveWatched() {
    CloseUI();
    BattleManager::Instance()->SetHasWatchAdRelive(true);
    if (const BattleScene* scene = BattleScene::Instance()) {
        if (Player* hero = scene->player()) hero->Relive();
    }
    WatchAdChannel::OnWatchAd().Invoke(std::string(kReliveDesc));
}

void UIGameOver::OnConfirmResultBtnClick() {
    if (adShowing_) return;  // the video's answer decides
    CloseUI();
    BattleManager::Instance()->EndBattle();
    if (TranslationManager* translation = TranslationManager::Instance()) translation->CaptureToFirst();
    Panels::OpenUI(kResultPanel);
}

}  // namespace wg
