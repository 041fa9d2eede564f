/*
 * Enters the offer panels in the component registry. Each string repeats its class name to the
 * letter, "UIRinsFree" included; renaming a class does not change its string.
 */
#include "ui/offers/OfferComponents.h"

#include "ui/offers/UIHeroFreeOffers.h"
#include "ui/offers/UIIdle.h"
#include "ui/offers/UILimit.h"
#include "ui/offers/UIRoomGifts.h"

namespace wg {

void RegisterOfferComponents(eng::ComponentRegistry& registry) {
    registry.Register<UILimit>("UILimit");
    registry.Register<UIIdle>("UIIdle");
    registry.Register<UIHeroFree>("UIHeroFree");
    registry.Register<UIHideHero>("UIHideHero");
    registry.Register<UIAdHero>("UIAdHero");
    registry.Register<UIRinsFree>("UIRinsFree");
    registry.Register<UIWakeUpShow>("UIWakeUpShow");
}

}  // namespace wg
