/*
 * Shows one offered weapon and reports its choice through the callback given to Init. A tap on a
 * free row reports at once; a row that costs a video reports from OnWatched, with the flag true.
 */
#include "ui/battle/SuperWeaponTestItem.h"

#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "skill/SkillConfig.h"
#include "ui/PanelWidgets.h"
#include "ui/UIBase.h"
#include "ui/battle/SkillIcon.h"

namespace wg {

void SuperWeaponTestItem::Awake() { BindClick(*this, "TryBtn", &SuperWeaponTestItem::OnTryBtnClick); }

void SuperWeaponTestItem::Init(SuperWeaponItemConfig config, std::string btnStr, ClickCb clickCb) {
    itemConfig_ = std::move(config);
    onClickCb_ = std::move(clickCb);
    video_.Reset();
    const SkillConfig* skill = ConfigManager::Instance()->Table<SkillConfig>().Get(itemConfig_.skillId);
    if (eng::GameObject* node = FindWidget(gameObject(), "Icon")) {
        if (auto* icon = node->GetComponent<SkillIcon>()) icon->InitSkill(itemConfig_.skillId, {});
    }
    // Without a skill config the row shows the bare id as its name.
    SetTextAt(gameObject(), "NameText", skill != nullptr ? skill->skillName : itemConfig_.skillId);
    SetTextAt(gameObject(), "TryBtn/Label", std::move(btnStr));
    SetActiveAt(gameObject(), "TryBtn/AdMark", itemConfig_.needWatchAd);
}

// Walks up the parents and asks the nearest panel. A row with no panel above it counts as closing.
bool SuperWeaponTestItem::IsClosing() const {
    for (const eng::GameObject* node = gameObject().parent(); node != nullptr; node = node->parent()) {
        if (const UIBase* panel = node->GetComponent<UIBase>()) return panel->IsClosing();
    }
    return true;
}

void SuperWeaponTestItem::OnTryBtnClick() {
    // Before Init has set an id and a callback, a tap does nothing.
    if (itemConfig_.skillId.empty() || !onClickCb_) return;
    if (itemConfig_.needWatchAd) {
        video_.Show(*this, &SuperWeaponTestItem::OnWatched);
        return;
    }
    onClickCb_(itemConfig_.skillId, false);
}

void SuperWeaponTestItem::OnWatched() {
    if (onClickCb_) onClickCb_(itemConfig_.skillId, true);
}

}  // namespace wg
