/*
 * Fills the row's three places in the same way: the weapon's own id, then the partner and result
 * ids from its skillSynthesis, each pass through ShowSkill for one icon and one name.
 */
#include "ui/battle/CombinItem.h"

#include <string>
#include <string_view>

#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "skill/SkillConfig.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/SkillIcon.h"

namespace wg {

namespace {

void ShowSkill(const eng::GameObject& row, std::string_view iconPath, std::string_view namePath,
               const std::string& id) {
    eng::GameObject* node = FindWidget(row, iconPath);
    if (auto* icon = node != nullptr ? node->GetComponent<SkillIcon>() : nullptr) icon->InitSkill(id, {});
    const SkillConfig* config = ConfigManager::Instance()->Table<SkillConfig>().Get(id);
    // An id without a config shows as raw text, so a gap in the table is visible on screen and the
    // rest of the row still fills.
    SetTextAt(row, namePath, config != nullptr ? config->skillName : id);
}

}  // namespace

void CombinItem::Init(const SkillConfig& weapon) {
    ShowSkill(gameObject(), "FirstIcon", "FirstNameText", weapon.id);
    ShowSkill(gameObject(), "SecondIcon", "SecondNameText", weapon.skillSynthesis.needSkillId);
    ShowSkill(gameObject(), "ResultIcon", "ResultNameText", weapon.skillSynthesis.resultSkillId);
}

}  // namespace wg
