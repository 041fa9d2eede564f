/*
 * Fills the boss window from its argument after pausing the run, and leaves resuming to whoever
 * listens for the event raised on closing. The argument names the monster and the level and says
 * whether the arrival line is shown; the kill count comes from the level's stored data and the
 * clock from the battle manager. If either manager is absent the window still opens, with zero
 * kills or a clock at zero.
 */
#include "ui/battle/UIBossTip.h"

#include <fmt/format.h>

#include "battle/BattleEvent.h"
#include "battle/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "meta/LevelManager.h"
#include "ui/PanelArg.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/LevelBossIcon.h"
#include "ui/battle/UIBattle.h"

namespace wg {

void UIBossTip::Awake() { BindClick(*this, "Window/CloseBtn", &UIBossTip::OnCloseBtnClick); }

void UIBossTip::OnOpen(const std::any& uiData) {
    curUIData_ = PanelArg<BossTipData>(uiData, uiName);
    monsterId_ = curUIData_.monsterId;
    levelId_ = curUIData_.levelId;
    BattleManager* battle = BattleManager::Instance();
    if (battle != nullptr) battle->PauseBattle();

    LevelManager* levels = LevelManager::Instance();
    const int killBossCount = levels != nullptr ? levels->GetLevelItemStoreData(levelId_).killBossCount : 0;
    if (eng::GameObject* node = FindWidget(gameObject(), "Window/BossImg")) {
        if (auto* image = node->GetComponent<eng::ui::Image>()) image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        if (auto* icon = node->GetComponent<LevelBossIcon>()) {
            icon->SetTint(killBossCount > 0 ? eng::Color::White() : eng::Color{0.0f, 0.0f, 0.0f, 1.0f});
            icon->Init(monsterId_, {});
        }
    }
    SetTextAt(gameObject(), "Window/KillCountText", std::to_string(killBossCount));
    SetActiveAt(gameObject(), "Window/CountDownTime", curUIData_.showBossTime);
    if (!curUIData_.showBossTime) return;
    // At battle second 1000, 800 s are left, shown as 13:20. From second 1800 on, the arrived text
    // replaces the countdown, so a negative time is not formatted.
    const int left = kFinalBossTime - (battle != nullptr ? battle->BattleTime() : 0);
    SetTextAt(gameObject(), "Window/CountDownTime",
              left <= 0 ? std::string(kBossArrivedText)
                        : fmt::format("{}{:02}:{:02}", kBossComingPrefix, left / 60, left % 60));
}

void UIBossTip::OnCloseBtnClick() {
    if (!IsClosing()) CloseUI();
}

void UIBossTip::OnClose() {
    // Only a real close: re-opening in place and the scene's teardown run OnClose too.
    if (IsClosing()) BattleEvent::OnBossTipClose().Invoke();
}

}  // namespace wg
