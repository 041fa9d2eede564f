/*
 * Builds one row per offered weapon and passes a row's choice on to the subclass. Both lists are
 * emptied before the template is looked up, so a panel without one ends with no rows and no items.
 */
#include "ui/battle/SuperWeaponRowsPanel.h"

#include "engine/scene/GameObject.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/SuperWeaponTestItem.h"

namespace wg {

void SuperWeaponRowsPanel::ShowRows(const std::vector<SuperWeaponItemConfig>& items, std::string_view btnText) {
    rows_.Clear();
    items_.clear();
    eng::GameObject* rowTemplate = FindWidget(gameObject(), "Window/WeaponContent/Row");
    if (rowTemplate == nullptr) return;
    const eng::Handle<SuperWeaponRowsPanel> self(this);
    for (const SuperWeaponItemConfig& config : items) {
        auto* item = rows_.Add(*rowTemplate).GetComponent<SuperWeaponTestItem>();
        if (item == nullptr) continue;
        // The choice may arrive late, after a video, so the callback holds a handle and checks
        // that the panel still exists and is not closing.
        item->Init(config, std::string(btnText), [self](const std::string& skillId, bool watchedAd) {
            SuperWeaponRowsPanel* panel = self.Get();
            if (panel != nullptr && !panel->IsClosing()) panel->OnRowChosen(skillId, watchedAd);
        });
        items_.push_back(config);
    }
}

void SuperWeaponRowsPanel::ShowLeftCount(std::string text) {
    SetTextAt(gameObject(), "Window/LeftCountText", std::move(text));
}

}  // namespace wg
