/*
 * Rolls a chest's rewards when the panel opens, shows them in the slot icons and pays them out
 * when the player takes them. rewardCount_ steers it: it sets how many rewards a roll asks for,
 * and it alone tells whether the chest is a super one. Opening and upgrading go through the same
 * steps in the same order, load, refresh, select slot 0, because the icons and the card both read
 * rewardItems_.
 */
#include "ui/battle/UIChest.h"

#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "entity/Player.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/BattleDiceOffer.h"
#include "ui/battle/BattleHero.h"
#include "ui/battle/CardInfo.h"
#include "ui/battle/SkillIcon.h"

namespace wg {

void UIChest::Awake() {
    // Slots are taken in order up to the first one that is missing or has no SkillIcon, so a gap
    // cuts off the slots behind it: with Slot0, Slot1 and Slot3 present, two are used.
    for (int i = 0;; ++i) {
        eng::GameObject* slot = gameObject().Find("Window/Slots/Slot" + std::to_string(i));
        SkillIcon* icon = slot != nullptr ? slot->GetComponent<SkillIcon>() : nullptr;
        if (icon == nullptr) break;
        const eng::Handle<UIChest> self(this);
        icon->SetIdx(i);
        icon->InitClickCb([self](const std::string&, int idx) {
            if (UIChest* panel = self.Get()) panel->OnIconClick(idx);
        });
        skillIconList_.emplace_back(icon);
    }
    BindClick(*this, "Window/PickBtn", &UIChest::OnPickRewardClick);
    BindClick(*this, "Window/SuperRewardBtn", &UIChest::OnSuperRewardClick);
}

void UIChest::OnOpen(const std::any& /*uiData*/) {
    rewardCount_ = ChestRewards::RandomRewardCount(eng::Random::Shared());
    LoadRewardData();
    RefreshView();
    OnIconClick(0);
}

// The old rewards go first, so without a hero the list stays empty: RefreshView then hides the
// icons and taking the rewards pays nothing. A missing battle config only turns the chest coin
// into 0.
void UIChest::LoadRewardData() {
    rewardItems_.clear();
    const Player* hero = BattleHero();
    if (hero == nullptr) {
        eng::Log::Error("宝箱面板找不到主角: {}", uiName);
        return;
    }
    const BattleConfig* config = ConfigManager::Instance()->Single<BattleConfig>();
    rewardItems_ = ChestRewards::LoadRewardData(*hero, rewardCount_, config != nullptr ? config->chestCoin : 0,
                                                eng::Random::Shared());
}

void UIChest::RefreshView() {
    for (std::size_t i = 0; i < skillIconList_.size(); ++i) {
        SkillIcon* icon = skillIconList_[i].Get();
        if (icon == nullptr) continue;
        const bool shown = i < rewardItems_.size();
        icon->gameObject().SetActive(shown);
        if (!shown) continue;
        const ChestRewardItem& reward = rewardItems_[i];
        if (reward.isCoin) {
            icon->InitSprite(coinImg, std::to_string(reward.count));
        } else {
            icon->InitSkill(reward.skillId, "Lv." + std::to_string(reward.lv));
        }
    }
    SetActiveAt(gameObject(), "Window/SuperTipText", isSuperReward());
    SetActiveAt(gameObject(), "Window/SuperRewardBtn", !isSuperReward());
}

// Code calls this with 0 after each load too, when the list may be empty; the range check then
// just hides the card. A coin reward has no skill id to show, so it hides the card as well.
void UIChest::OnIconClick(int idx) {
    curSelectIdx_ = idx;
    for (std::size_t i = 0; i < skillIconList_.size(); ++i)
        if (SkillIcon* icon = skillIconList_[i].Get()) icon->Select(static_cast<int>(i) == idx);
    const bool skill =
        idx >= 0 && idx < static_cast<int>(rewardItems_.size()) && !rewardItems_[static_cast<std::size_t>(idx)].isCoin;
    SetActiveAt(gameObject(), "Window/CardInfo", skill);
    if (!skill) return;
    eng::GameObject* node = FindWidget(gameObject(), "Window/CardInfo");
    if (CardInfo* card = node != nullptr ? node->GetComponent<CardInfo>() : nullptr)
        card->Init(rewardItems_[static_cast<std::size_t>(idx)].skillId);
}

void UIChest::OnPickRewardClick() {
    Player* hero = BattleHero();
    if (hero != nullptr) {
        // Paid from a copy, so the loop stays valid whatever a gain sets off in this panel.
        const std::vector<ChestRewardItem> rewards = rewardItems_;
        for (const ChestRewardItem& reward : rewards) ChestRewards::Gain(reward, *hero);
    }
    CloseUI();
    if (BattleManager* battle = BattleManager::Instance()) battle->ResumeBattle();
}

void UIChest::OnSuperRewardClick() {
    const eng::Handle<UIChest> self(this);
    // The answer may come after the panel was closed or destroyed, so the callback checks for both
    // before it upgrades.
    BattleDiceOffer::SpendOrWatchAd(ChestRewards::kSuperRewardDice, [self] {
        if (UIChest* panel = self.Get(); panel != nullptr && !panel->IsClosing()) panel->UpgradeToSuper();
    });
}

void UIChest::UpgradeToSuper() {
    if (isSuperReward()) return;  // a chest is upgraded once
    rewardCount_ = ChestRewards::kSuperRewardCount;
    // The first rewards are thrown away and the whole larger set is rolled anew, not topped up.
    LoadRewardData();
    RefreshView();
    OnIconClick(0);
}

}  // namespace wg
