/*
 * Shows one reward and pays it by one of two routes: a plain claim, which first takes the cost if
 * the panel data carries one, or a rewarded video, which pays the reward times the data's ratio.
 * OnOpen stores the data both routes read later, so it has to run before a click can pay. The
 * routes meet in Pay, which credits the inventory, closes the panel if asked and tells the opener
 * whether a video was watched.
 */
#include "ui/battle/UIReward.h"

#include <fmt/format.h>

#include <string>

#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "meta/CurrencyConfig.h"
#include "meta/InventoryManager.h"
#include "ui/DecCost.h"
#include "ui/PanelArg.h"
#include "ui/PanelWidgets.h"
#include "ui/TemplateUtils.h"
#include "ui/UIManager.h"
#include "ui/battle/SkillIcon.h"

namespace wg {

void UIReward::Awake() {
    // Templates may carry either button or both. They share one handler, because the cost in the
    // data, not the button pressed, decides whether the claim is paid for.
    for (const char* path : {"Window/LeftBtn", "Window/NormalBtn"}) {
        if (gameObject().Find(path) != nullptr) BindClick(*this, path, &UIReward::OnNormalRewardClick);
    }
    BindClick(*this, "Window/WatchAdBtn", &UIReward::OnWatchAdRewardClick);
    if (gameObject().Find("Window/CloseBtn") != nullptr) BindClick(*this, "Window/CloseBtn", &UIReward::OnCloseBtn);
}

void UIReward::OnOpen(const std::any& uiData) {
    curUIData_ = PanelArg<UIReward_UIData>(uiData, uiName, PanelArgNeed::Required);
    curRewardCount_ = curUIData_.currencyCount;
    video_.Reset();
    ShowCost();
    if (!curUIData_.needChangeIcon) return;
    eng::GameObject* node = FindWidget(gameObject(), "Window/RewardIcon");
    if (SkillIcon* icon = node != nullptr ? node->GetComponent<SkillIcon>() : nullptr)
        icon->InitCurrencyCount(curRewardCount_.type, curRewardCount_.count);
}

void UIReward::OnNormalRewardClick() {
    if (video_.showing()) return;  // the video's answer decides
    InventoryManager& inventory = *InventoryManager::Instance();
    if (const auto& cost = curUIData_.cost) {
        // The balance is checked before anything is taken, so a player who is short loses nothing
        // and the panel stays open.
        if (!inventory.HasCurrencyCount(*cost)) {
            inventory.ShowCurrencyCountNotEnough(cost->type, false);
            return;
        }
        inventory.DecCurrencyCount(*cost);
        FloatCost(*cost);
    }
    Pay(curRewardCount_, false);
}

void UIReward::OnWatchAdRewardClick() { video_.Show(*this, &UIReward::OnWatched, BattleRewardVideo::Placement::Lobby); }

// Takes no cost, even when the data has one. A reward of 5 with a ratio of 3 pays 15.
void UIReward::OnWatched() { Pay({curRewardCount_.type, curRewardCount_.count * curUIData_.ratio}, true); }

void UIReward::Pay(const CurrencyCount& reward, bool byAd) {
    InventoryManager& inventory = *InventoryManager::Instance();
    inventory.AddCurrencyCount(reward);
    inventory.ShowGainCurrencyCountTip(reward);
    // Copied first: the callback may reopen this panel with other data.
    const auto onBtnClick = curUIData_.onBtnClick;
    const bool autoClose = curUIData_.autoClose;
    // Closing comes before the callback: if the callback reopens this panel, a later close would
    // shut the new one.
    if (autoClose) CloseUI();
    if (onBtnClick) onBtnClick(byAd);
}

void UIReward::ShowCost() {
    const auto& cost = curUIData_.cost;
    if (!cost || gameObject().Find("Window/LeftBtn/Label") == nullptr) return;
    // The button says what it takes, so the price seen is the price paid.
    const CurrencyConfig* config = ConfigManager::Instance()->Single<CurrencyConfig>();
    const std::string name = config != nullptr ? config->GetCurrencyName(cost->type) : std::string();
    SetTextAt(gameObject(), "Window/LeftBtn/Label", fmt::format("{}{}兑换", cost->count, name));
}

void UIReward::FloatCost(const CurrencyCount& cost) {
    const eng::GameObject* leftBtn = gameObject().Find("Window/LeftBtn");
    const CurrencyConfig* config = ConfigManager::Instance()->Single<CurrencyConfig>();
    UIManager* panels = UIManager::Instance();
    if (leftBtn == nullptr || config == nullptr || config->costLabelPrefab.empty() || panels == nullptr) return;
    // Parented to the UI manager's object and not to this panel, which Pay may close right
    // afterwards.
    eng::GameObject* label = InstantiateNow(config->costLabelPrefab.address(), &panels->gameObject());
    if (label == nullptr) return;
    label->transform().SetPosition(leftBtn->transform().position());
    if (auto* decCost = label->GetComponent<DecCost>()) decCost->Init("-" + std::to_string(cost.count));
}

}  // namespace wg
