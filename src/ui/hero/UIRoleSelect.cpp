/*
 * Lists the account's heroes in state Unlock or WakeUp as cards and keeps the marked card,
 * selected_ and the shown figure in step. The opening choice and later LobbyEvent::OnSelectRole
 * events both pass through OnSelectRole, which ignores a hero the list cannot select.
 */
#include "ui/hero/UIRoleSelect.h"

#include <vector>

#include "meta/HeroManager.h"
#include "meta/LobbyEvent.h"
#include "ui/PanelWidgets.h"
#include "ui/hero/HeroLook.h"

namespace wg {

void UIRoleSelect::Awake() {
    cards_.Bind(gameObject(), "Window/List/Viewport/Content", "CardTemplate");
    BindClick(*this, "Window/CloseBtn", &UIRoleSelect::OnCloseBtn);
}

void UIRoleSelect::OnEnable() { LobbyEvent::OnSelectRole().AddListener(this, &UIRoleSelect::OnSelectRole); }

void UIRoleSelect::OnOpen(const std::any& /*uiData*/) {
    std::vector<std::string> ids;
    for (const HeroData& hero : HeroManager::Instance()->HeroDataList())
        if (hero.state == HeroState::Unlock || hero.state == HeroState::WakeUp) ids.push_back(hero.id);
    cards_.Rebuild(ids);
    const std::string last(HeroManager::Instance()->LastHeroId());
    // With cards a and b and last hero c, Find fails and a is chosen; the empty() test keeps
    // front() off an empty list.
    OnSelectRole(cards_.Find(last) != nullptr || ids.empty() ? last : ids.front());
}

void UIRoleSelect::OnClose() { LobbyEvent::OnRoleSelectPanelClose().Invoke(); }

void UIRoleSelect::OnSelectRole(const std::string& heroId) {
    if (!cards_.Select(heroId)) return;
    selected_ = heroId;
    HeroLook::ShowHero(gameObject(), "Window/Figure", "Window/Info", heroId);
}

}  // namespace wg
