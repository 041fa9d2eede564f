/*
 * Looks the skill up in the config table and fills the card's texts and icon from it.
 */
#include "ui/battle/CardInfo.h"

#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "skill/SkillConfig.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/SkillIcon.h"

namespace wg {

void CardInfo::Init(const std::string& id) {
    // An id missing from the table gets the same name and blank description as an empty one, but
    // the icon still receives the id itself.
    const SkillConfig* config = id.empty() ? nullptr : ConfigManager::Instance()->Table<SkillConfig>().Get(id);
    SetTextAt(gameObject(), "NameText", config != nullptr ? config->skillName : std::string(kNotPickedName));
    SetTextAt(gameObject(), "DescText", config != nullptr ? config->desc : std::string());
    eng::GameObject* node = FindWidget(gameObject(), "Icon");
    if (SkillIcon* icon = node != nullptr ? node->GetComponent<SkillIcon>() : nullptr) icon->InitSkill(id, {});
}

}  // namespace wg
