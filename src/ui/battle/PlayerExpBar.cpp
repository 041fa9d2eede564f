/*
 * Shows the run's experience on a slider and the hero's level as text. The battle start event
 * gives access to the player data and asks for the first refresh, and later experience events ask
 * again. Requests are gathered through dirty_ into one coroutine, which writes the widgets at the
 * end of the frame.
 */
#include "ui/battle/PlayerExpBar.h"

#include "battle/BattleEvent.h"
#include "battle/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "ui/PanelWidgets.h"

namespace wg {

void PlayerExpBar::Awake() {
    eng::GameObject* node = sliderPath.empty() ? &gameObject() : FindWidget(gameObject(), sliderPath);
    if (node != nullptr) slider_ = node->GetComponent<eng::ui::Slider>();
    // From creation to destruction, so a bar hidden at the start still learns of it.
    battleStartSubscription_ = BattleEvent::OnBattleStart().Subscribe([this] { OnBattleStart(); });
}

void PlayerExpBar::OnEnable() { BattleEvent::OnUpdateExp().AddListener(this, &PlayerExpBar::RefreshExp); }

void PlayerExpBar::OnBattleStart() {
    if (BattleManager* battle = BattleManager::Instance()) playerData_ = &battle->PlayerData();
    RefreshExp();
}

void PlayerExpBar::RefreshExp() {
    if (dirty_ || playerData_ == nullptr) return;
    dirty_ = true;
    StartCoroutine(RefreshAtEndOfFrame());
}

eng::Coroutine PlayerExpBar::RefreshAtEndOfFrame() {
    co_await eng::EndOfFrame();
    // Cleared before the data is read, so a change that comes later starts a fresh coroutine.
    dirty_ = false;
    if (playerData_ == nullptr) co_return;
    if (eng::ui::Slider* slider = slider_.Get()) {
        slider->SetMaxValue(static_cast<float>(playerData_->GetUpgradeNeedExp()));
        slider->SetValueWithoutNotify(static_cast<float>(playerData_->exp));
    }
    SetTextAt(gameObject(), lvTextPath, "Lv." + std::to_string(playerData_->lv));
}

}  // namespace wg
