/*
 * Looks up the skill whose id the panel was opened with and picks one of two banners for its card.
 * The id is a required argument. If the table does not hold it, both banners stay off, while the
 * card is still initialised with the id.
 */
#include "ui/battle/UINewSkill.h"

#include <string>

#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "skill/SkillConfig.h"
#include "ui/PanelArg.h"
#include "ui/PanelWidgets.h"
#include "ui/battle/CardInfo.h"

namespace wg {

void UINewSkill::Awake() { BindClick(*this, "Window/CloseBtn", &UINewSkill::OnCloseBtn); }

void UINewSkill::OnOpen(const std::any& uiData) {
    const auto skillId = PanelArg<std::string>(uiData, uiName, PanelArgNeed::Required);
    const SkillConfig* config = ConfigManager::Instance()->Table<SkillConfig>().Get(skillId);
    const bool passive = config != nullptr && config->isPassiveSkill;
    SetActiveAt(gameObject(), "Window/NewWeaponImg", config != nullptr && !passive);
    SetActiveAt(gameObject(), "Window/NewPropImg", passive);
    eng::GameObject* node = FindWidget(gameObject(), "Window/CardInfo");
    if (CardInfo* card = node != nullptr ? node->GetComponent<CardInfo>() : nullptr) card->Init(skillId);
}

}  // namespace wg
