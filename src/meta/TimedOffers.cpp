/*
 * Decides which limited-time lobby offers are due, builds the panel for each and computes the time
 * left on its icon. The Show functions test whether an offer is due and return an empty OfferPanel
 * if not; several also record the showing. The Offer functions build the panel without testing
 * that, and the icon functions return the seconds left or 0. State lives in the common data, hero
 * and prop records, so each call reads it afresh. Without the room configuration nothing is
 * offered.
 */
#include "meta/TimedOffers.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "config/ConfigManager.h"
#include "meta/CommonDataManager.h"
#include "meta/HeroManager.h"
#include "meta/LobbyEvent.h"
#include "meta/OfferPanelData.h"
#include "meta/PropManager.h"
#include "meta/RoomActConfig.h"
#include "meta/UIHeroFreeData.h"
#include "meta/UILimitData.h"
#include "platform/WatchAdChannel.h"

namespace wg::TimedOffers {

namespace {

// Null while the configuration manager or its record is absent; callers must test it before use.
const RoomActConfig* Room() {
    const ConfigManager* config = ConfigManager::Instance();
    return config != nullptr ? config->Single<RoomActConfig>() : nullptr;
}
// Dereferenced unchecked, so the manager has to exist before any offer is evaluated.
CommonDataManager& Common() { return *CommonDataManager::Instance(); }
const CommonData& Data() { return Common().GetCommonData(); }

HeroState StateOf(std::string_view heroId) { return HeroManager::Instance()->GetHeroData(heroId).state; }

void RefreshIcons() { LobbyEvent::OnRefreshActList().Invoke(); }

// An icon's time left, 0 once its window has passed.
std::int64_t IconTime(std::int64_t left) { return std::max<std::int64_t>(left, 0); }

// A free claim without a daily limit whose claim records its receipt, asks the
// room to re-evaluate its icons and reports the watched ad.
OfferPanel UnlimitedClaim(CurrencyCount pay, std::string customBtnText, std::function<void()> record,
                          std::string_view watchAdDesc) {
    UILimit_UIData data;
    data.currencyCount = pay;
    data.noLimitCount = true;
    data.customWatchBtnStr = std::move(customBtnText);
    // The callback runs after this function has returned, so it owns copies of the description and
    // the record step instead of a view. The receipt is recorded before the icons refresh, so they
    // are evaluated with the claim already in place.
    data.receiveCb = [record = std::move(record), desc = std::string(watchAdDesc)] {
        record();
        RefreshIcons();
        WatchAdChannel::OnWatchAd().Invoke(desc);
    };
    return {kLimitPanel, std::move(data)};
}

// Read without adding a record: a ring never bought has none.
bool RingStillFree(const RoomActConfig& room) {
    if (Data().ringFreeReceive) return false;
    // A record at level 0 still counts as free; any higher level ends the offer.
    for (const PropData& prop : PropManager::Instance()->storeData().dataList)
        if (prop.id == room.ringId) return prop.lv == 0;
    return true;
}

}  // namespace

// Records a showing for each slot that is due but opens one panel, for the lowest index. With two
// slots due, both are recorded, the icons refresh once and the first slot's panel is returned.
OfferPanel ShowCouponOffers() {
    const RoomActConfig* room = Room();
    if (room == nullptr) return {};
    int first = 0;
    for (int idx = 1; idx <= kCouponSlotCount; ++idx) {
        if (!Data().CanShowCoupon(idx, *room)) continue;
        Common().RecordCouponShow(idx);
        if (first == 0) first = idx;
    }
    if (first == 0) return {};
    RefreshIcons();
    return CouponOffer(first);
}

// Doesn't check whether the slot is due. The index is captured by value, so the later claim is
// recorded for this very slot.
OfferPanel CouponOffer(int idx) {
    return UnlimitedClaim(
        kCouponOffer, {}, [idx] { CommonDataManager::Instance()->RecordCouponReceiveTime(idx); }, kCouponWatchAdDesc);
}

// A slot that can't be claimed gives 0 even if its window is still running.
std::int64_t CouponIconLeftTime(int idx) {
    const RoomActConfig* room = Room();
    if (room == nullptr || !Data().GetCouponCanReceive(idx)) return 0;
    return IconTime(Data().GetCouponLeftTime(idx, *room));
}

OfferPanel ShowCoinOffer() {
    const RoomActConfig* room = Room();
    if (room == nullptr || !Data().CanShowCoin(*room)) return {};
    // Recorded before the refresh, so the icons are evaluated with this showing included.
    Common().RecordCoinShow();
    RefreshIcons();
    return CoinOffer();
}

OfferPanel CoinOffer() {
    return UnlimitedClaim(
        kCoinOffer, std::string(kCoinOfferBtnText), [] { CommonDataManager::Instance()->RecordCoinReceiveTime(); },
        kCoinWatchAdDesc);
}

std::int64_t CoinIconLeftTime() {
    const RoomActConfig* room = Room();
    if (room == nullptr || !Data().coinCanReceive) return 0;
    return IconTime(Data().GetCoinLeftTime(*room));
}

OfferPanel ShowHeroFree(eng::Handle<eng::GameObject> endBtn) {
    const RoomActConfig* room = Room();
    if (room == nullptr || StateOf(room->heroFreeId) != HeroState::UnFind) return {};
    // Has to precede the time check: the window starts at the first show, so before this call
    // there is no start to measure from.
    Common().RecordHeroFreeShow();
    if (Data().GetHeroFreeLeftTime(*room) <= 0) return {};
    RefreshIcons();
    return HeroFreeOffer(std::move(endBtn));
}

OfferPanel HeroFreeOffer(eng::Handle<eng::GameObject> endBtn) {
    const RoomActConfig* room = Room();
    if (room == nullptr) return {};
    return {kHeroFreePanel, UIHeroFree_UIData{room->heroFreeId, std::move(endBtn)}};
}

std::int64_t HeroFreeIconLeftTime() {
    const RoomActConfig* room = Room();
    // The window starts at the first show; before it nothing is on offer.
    if (room == nullptr || StateOf(room->heroFreeId) != HeroState::UnFind || Data().heroFreeFirstShowTime == 0)
        return 0;
    return IconTime(Data().GetHeroFreeLeftTime(*room));
}

// Accepts a hero not yet found or one waiting to be unlocked; in any other state there is nothing
// to offer. FindHero is called in both cases before the panel is built.
OfferPanel ShowHideHero() {
    const RoomActConfig* room = Room();
    if (room == nullptr) return {};
    const HeroState state = StateOf(room->hideHeroId);
    if (state != HeroState::UnFind && state != HeroState::NeedUnlock) return {};
    HeroManager::Instance()->FindHero(room->hideHeroId);
    return HideHeroOffer();
}

OfferPanel HideHeroOffer() {
    const RoomActConfig* room = Room();
    if (room == nullptr) return {};
    return {kHideHeroPanel, room->hideHeroId};
}

// More than a query: once the waiting time has run out, this call itself unlocks the hero. With 30
// seconds left it returns 30; at 0 or below it unlocks the hero and returns 0.
std::int64_t RefreshHideHeroIcon() {
    const RoomActConfig* room = Room();
    if (room == nullptr) return 0;
    HeroManager& heroes = *HeroManager::Instance();
    const HeroData& hero = heroes.GetHeroData(room->hideHeroId);
    if (hero.state != HeroState::NeedUnlock) return 0;
    // Read into a local before UnlockHero, because `hero` refers to the manager's own data, which
    // that call may change.
    const std::int64_t left = hero.GetShareUnlockLeftTime();
    if (left <= 0) heroes.UnlockHero(room->hideHeroId);
    return IconTime(left);
}

OfferPanel ShowAdHero() {
    const RoomActConfig* room = Room();
    if (room == nullptr || StateOf(room->adHeroId) != HeroState::UnFind) return {};
    return AdHeroOffer();
}

OfferPanel AdHeroOffer() {
    const RoomActConfig* room = Room();
    if (room == nullptr) return {};
    return {kAdHeroPanel, room->adHeroId};
}

// Needs at least one recorded battle, a condition that ShowAdHero doesn't have.
bool AdHeroIconShows() {
    const RoomActConfig* room = Room();
    return room != nullptr && Data().battleCount >= 1 && StateOf(room->adHeroId) == HeroState::UnFind;
}

// Records nothing itself; the showing is recorded by RefreshRingFreeIcon.
OfferPanel ShowRingFree() {
    const RoomActConfig* room = Room();
    if (room == nullptr || !Data().CanShowRingFree(*room) || !RingStillFree(*room)) return {};
    return RingFreeOffer();
}

OfferPanel RingFreeOffer() { return {kRinsFreePanel, {}}; }

std::int64_t RefreshRingFreeIcon() {
    const RoomActConfig* room = Room();
    if (room == nullptr || !RingStillFree(*room)) return 0;
    // Recorded before the time left is read, so the result reflects a showing that begins with
    // this call.
    if (Data().CanShowRingFree(*room)) Common().RecordRingFreeShow();
    return IconTime(Data().GetRingFreeLeftTime(*room));
}

OfferPanel ShowWakeUpHero() {
    const RoomActConfig* room = Room();
    if (room == nullptr || !Data().CanShowWakeUpHero(*room)) return {};
    // Recorded as soon as the panel is handed out, without waiting for the player to respond to
    // it.
    Common().RecordWakeUpShow();
    return {kWakeUpShowPanel, UIWakeUpShow_UIData{true}};
}

// Only reads state, so listing an offer here doesn't use up its showing. The result may be empty,
// and its order is fixed by the checks below. The hidden hero qualifies only while waiting to be
// unlocked, which is narrower than ShowHideHero.
std::vector<AfterBattleOffer> RandomAfterBattleCandidates() {
    std::vector<AfterBattleOffer> candidates;
    const RoomActConfig* room = Room();
    if (room == nullptr) return candidates;
    if (Data().CanShowCoupon(*room)) candidates.push_back(AfterBattleOffer::Coupon);
    if (Data().CanShowWakeUpHero(*room)) candidates.push_back(AfterBattleOffer::WakeUp);
    if (Data().CanShowCoin(*room)) candidates.push_back(AfterBattleOffer::Coin);
    if (StateOf(room->hideHeroId) == HeroState::NeedUnlock) candidates.push_back(AfterBattleOffer::HideHero);
    if (StateOf(room->adHeroId) == HeroState::UnFind) candidates.push_back(AfterBattleOffer::AdHero);
    return candidates;
}

}  // namespace wg::TimedOffers
