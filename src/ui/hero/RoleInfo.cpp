/*
 * Writes a hero's texts, signature skill and woken-up badge from its config and current state.
 * Setting a hero, enabling the node and a state change of the same hero all lead to Refresh, which
 * reads the state anew and keeps no copy.
 */
#include "ui/hero/RoleInfo.h"

#include <utility>

#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "meta/HeroConfig.h"
#include "meta/HeroManager.h"
#include "meta/LobbyEvent.h"
#include "ui/PanelWidgets.h"
#include "ui/hero/HeroLook.h"

namespace wg {

void RoleInfo::SetHero(std::string heroId) {
    heroId_ = std::move(heroId);
    Refresh();
}

void RoleInfo::OnEnable() {
    LobbyEvent::OnHeroStateChange().AddListener(this, &RoleInfo::OnHeroStateChange);
    // Before SetHero there is no id to look up, and Refresh would log an error.
    if (!heroId_.empty()) Refresh();
}

void RoleInfo::OnHeroStateChange(const std::string& heroId) {
    if (heroId == heroId_) Refresh();
}

void RoleInfo::Refresh() {
    const HeroConfig* config = ConfigManager::Instance()->Table<HeroConfig>().Get(heroId_);
    if (config == nullptr) {
        eng::Log::Error("英雄配置不存在, heroId: {}", heroId_);
        return;
    }
    const HeroState state = HeroManager::Instance()->GetHeroData(heroId_).state;
    const bool found = state != HeroState::UnFind;
    SetTextAt(gameObject(), "Name", config->heroName);
    // A hero not found yet gets its own description, unless forceUseNormalDesc asks for the normal
    // one; the skill below follows the same condition.
    SetTextAt(gameObject(), "Desc", found || forceUseNormalDesc ? config->desc : config->unFindDesc);
    const std::string icon = HeroLook::SignatureSkillIcon(*config);
    const std::string skillName = HeroLook::SignatureSkillName(*config);
    SetActiveAt(gameObject(), "Skill", (found || forceUseNormalDesc) && !config->FirstSkillId().empty());
    // The icon is switched apart from its parent, so a skill without an icon can still show its
    // name.
    SetActiveAt(gameObject(), "Skill/Icon", !icon.empty());
    if (!icon.empty()) SetSpriteAt(gameObject(), "Skill/Icon", icon);
    SetTextAt(gameObject(), "Skill/Name", skillName);
    SetActiveAt(gameObject(), "WakeUpBadge", state == HeroState::WakeUp);
}

}  // namespace wg
