/*
 * Fills the hero figure, info and countdown that the hero offers share, and leads on to the hero
 * tab. ShowHero also keeps the id, which derived panels read again in their button handlers.
 */
#include "ui/offers/HeroOfferPanel.h"

#include "engine/scene/GameObject.h"
#include "meta/LobbyEvent.h"
#include "ui/CountDownTimeItem.h"
#include "ui/ILobbyTabs.h"
#include "ui/PanelWidgets.h"
#include "ui/hero/HeroLook.h"

namespace wg {

void HeroOfferPanel::ShowHero(const std::string& heroId) {
    heroId_ = heroId;
    HeroLook::ShowHero(gameObject(), "Window/Figure", "Window/Info", heroId);
}

void HeroOfferPanel::ShowCountDown(std::int64_t seconds) {
    eng::GameObject* node = FindWidget(gameObject(), "Window/CountDown");
    auto* countDown = node != nullptr ? node->GetComponent<CountDownTimeItem>() : nullptr;
    if (countDown == nullptr) return;
    node->SetActive(seconds > 0);
    // A handle instead of the node, so a countdown ending after the node is gone hides nothing.
    const eng::Handle<eng::GameObject> hide(*node);
    countDown->Init(seconds, [hide] {
        if (eng::GameObject* n = hide.Get()) n->SetActive(false);
    });
}

void HeroOfferPanel::GoToHero(const std::string& heroId) {
    LobbyTabs::MoveTo(LobbyTabEnum::Role, [heroId] { LobbyEvent::OnSelectRoleScroll().Invoke(heroId); });
}

}  // namespace wg
