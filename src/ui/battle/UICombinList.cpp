/*
 * Lists the entries of the skill table that can be merged, one row each, cloned from the hidden
 * template on every opening.
 */
#include "ui/battle/UICombinList.h"

#include "battle/BattlePanelNames.h"
#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "skill/SkillConfig.h"
#include "ui/PanelWidgets.h"
#include "ui/UIMap.h"
#include "ui/battle/BattlePause.h"
#include "ui/battle/CombinItem.h"

namespace wg {

void UICombinList::Awake() { BindClick(*this, "Window/CloseBtn", &UICombinList::OnCloseBtnClick); }

void UICombinList::OnOpen(const std::any& /*uiData*/) {
    PauseBattle();
    // Cleared before the template is looked up, so reopening does not double the rows.
    rows_.Clear();
    eng::GameObject* item = FindWidget(gameObject(), "Window/List/Viewport/Content/Item");
    if (item == nullptr) return;
    for (const auto& record : ConfigManager::Instance()->Table<SkillConfig>().GetAll()) {
        if (!record->skillSynthesis.canSynthesis) continue;
        if (auto* combin = rows_.Add(*item).GetComponent<CombinItem>()) combin->Init(*record);
    }
}

// The resume sits here and not in the button's handler, so it does not depend on what closed the
// panel.
void UICombinList::OnClose() { ResumeBattleUnlessOpen({kLvUpPanel, kAttributePanel}); }

}  // namespace wg
