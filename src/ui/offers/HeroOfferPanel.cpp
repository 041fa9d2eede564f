#include "ui/offers/HeroOfferPanel.h"

#include "config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "meta/HeroConfig.h"
#include "meta/HeroManager.h"
#include "meta/LobbyEvent.h"
#include "ui/ILobbyTabs.h"
#include "ui/PanelWidgets.h"
#include "ui/hero/CountDownTimeItem.h"
#include "ui/hero/HeroLook.h"
#include "ui/hero/RoleInfo.h"

namespace wg {

void HeroOfferPanel::ShowHero(const std::string& heroId) {
    heroId_ = heroId;
    if (const HeroConfig* config = ConfigManager::Instance()->Table<HeroConfig>().Get(heroId)) {
        const bool woken = HeroManager::Instance()->GetHeroData(heroId).state == HeroState::WakeUp;
        SetSpriteAt(gameObject(), "Window/Figure", HeroLook::Figure(*config, woken));
    }
    eng::GameObject* info = FindWidget(gameObject(), "Window/Info");
    if (auto* roleInfo = info != nullptr ? info->GetComponent<RoleInfo>() : nullptr) roleInfo->SetHero(heroId);
}

void HeroOfferPanel::ShowCountDown(std::int64_t seconds) {
    eng::GameObject* node = FindWidget(gameObject(), "Window/CountDown");
    auto* countDown = node != nullptr ? node->GetComponent<CountDownTimeItem>() : nullptr;
    if (countDown == nullptr) return;
    node->SetActive(seconds > 0);
    const eng::Handle<eng::GameObject> hide(*node);
    countDown->Init(seconds, [hide] {
        if (eng::GameObject* n = hide.Get()) n->SetActive(false);
    });
}

void HeroOfferPanel::GoToHero(const std::string& heroId) {
    LobbyTabs::MoveTo(LobbyTabEnum::Role, [heroId] { LobbyEvent::OnSelectRoleScroll().Invoke(heroId); });
}

}  // namespace wg
