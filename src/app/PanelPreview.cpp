/*
 * Turns a preview name into a panel name and a std::any payload, then hands both to
 * Panels::OpenUI. The two offer names are matched first, and TimedOffers supplies both panel and
 * data for them; any other name is taken as the panel's own, with PreviewData choosing the
 * payload. Nothing is opened until a UIManager exists.
 */
#include "app/PanelPreview.h"

#include <any>
#include <string>
#include <utility>

#include "battle/BattlePanelNames.h"
#include "engine/core/Log.h"
#include "framework/IPanelOpener.h"
#include "meta/HeroManager.h"
#include "meta/HeroPanelData.h"
#include "meta/InventoryManager.h"
#include "meta/OfferPanelData.h"
#include "meta/TimedOffers.h"
#include "meta/UILimitData.h"
#include "ui/UIManager.h"

namespace wg::app {

namespace {

// A weapon that merges, so the merge tip shows all three icons.
constexpr char kPreviewWeaponId[] = "1";

std::string PreviewHero() {
    const wg::HeroManager* heroes = wg::HeroManager::Instance();
    return heroes != nullptr ? std::string(heroes->LastHeroId()) : std::string(wg::HeroManager::kDefaultHeroId);
}

// The room's dice and coin offers share the free-claim panel: each has a
// preview name of its own and opens as the room opens it.
constexpr std::string_view kDiceOfferPreview = "DiceOffer";
constexpr std::string_view kCoinOfferPreview = "CoinOffer";

// A std::any is read back by the exact type stored, so the ids are wrapped in std::string; a bare
// literal would be held as a const char*. A name without a branch gets an empty std::any.
std::any PreviewData(std::string_view name) {
    if (name == wg::kLimitPanel) {
        wg::UILimit_UIData data;
        data.currencyCount = wg::InventoryManager::kCoinFreeClaim;
        return data;
    }
    if (name == wg::kHeroFreePanel) return wg::UIHeroFree_UIData{"5", {}};
    if (name == wg::kHideHeroPanel || name == "HeroReward_Panel") return std::string("4");
    if (name == wg::kAdHeroPanel) return std::string("3");
    if (name == wg::kSuperWeaponTipPanel) return std::string(kPreviewWeaponId);
    if (name == wg::kWakeUpShowPanel) return wg::UIWakeUpShow_UIData{true};
    if (name == wg::kRoleAttributePanel) {
        const std::string hero = PreviewHero();
        // IsInstance comes first because Instance is dereferenced; without a HeroManager the
        // default hero is shown on the Attribute tab.
        const bool woken = wg::HeroManager::IsInstance() &&
                           wg::HeroManager::Instance()->GetHeroData(hero).state == wg::HeroState::WakeUp;
        return wg::UIRoleAttribute_UIData{hero, woken ? wg::RoleAttributeTab::WakeUp : wg::RoleAttributeTab::Attribute};
    }
    return {};
}

}  // namespace

bool OpenPanelForPreview(std::string_view name) {
    if (!wg::UIManager::IsInstance()) {
        eng::Log::Error("面板管理器不存在，无法打开: {}", name);
        return false;
    }
    if (name == kDiceOfferPreview || name == kCoinOfferPreview) {
        TimedOffers::OfferPanel offer =
            name == kDiceOfferPreview ? TimedOffers::CouponOffer(1) : TimedOffers::CoinOffer();
        Panels::OpenUI(offer.name, std::move(offer.data));
        return true;
    }
    // A name PreviewData doesn't know is still passed on, so true means the open was requested,
    // not that the name was recognised.
    Panels::OpenUI(name, PreviewData(name));
    return true;
}

}  // namespace wg::app
