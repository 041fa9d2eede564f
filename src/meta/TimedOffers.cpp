#include "meta/TimedOffers.h"

#include <functional>
#include <string>
#include <utility>

#include "config/ConfigManager.h"
#include "framework/IPanelOpener.h"
#include "meta/CommonDataManager.h"
#include "meta/HeroManager.h"
#include "meta/LobbyEvent.h"
#include "meta/OfferPanelData.h"
#include "meta/PropManager.h"
#include "meta/RoomActConfig.h"
#include "meta/UILimitData.h"
#include "platform/WatchAdChannel.h"

namespace wg::TimedOffers {

namespace {

const RoomActConfig* Room() { return ConfigManager::Instance()->Single<RoomActConfig>(); }
CommonDataManager& Common() { return *CommonDataManager::Instance(); }
const CommonData& Data() { return Common().GetCommonData(); }

HeroState StateOf(std::string_view heroId) { return HeroManager::Instance()->GetHeroData(heroId).state; }

// A free claim without a daily limit whose claim records its receipt, asks the
// room to re-evaluate its icons and reports the watched ad.
void OpenUnlimitedClaim(CurrencyCount pay, std::string customBtnText, std::function<void()> record,
                        std::string_view watchAdDesc) {
    UILimit_UIData data;
    data.currencyCount = pay;
    data.noLimitCount = true;
    data.customWatchBtnStr = std::move(customBtnText);
    data.receiveCb = [record = std::move(record), desc = std::string(watchAdDesc)] {
        record();
        LobbyEvent::OnRefreshActList().Invoke();
        WatchAdChannel::OnWatchAd().Invoke(desc);
    };
    Panels::OpenUI(kLimitPanel, std::move(data));
}

}  // namespace

std::vector<int> ShowCouponOffers() {
    std::vector<int> shown;
    const RoomActConfig* room = Room();
    if (room == nullptr) return shown;
    for (int idx = 1; idx <= kCouponSlotCount; ++idx) {
        if (!Data().CanShowCoupon(idx, *room)) continue;
        Common().RecordCouponShow(idx);
        shown.push_back(idx);
    }
    if (!shown.empty()) OpenCouponOffer(shown.front());
    return shown;
}

void OpenCouponOffer(int idx) {
    OpenUnlimitedClaim(
        kCouponOffer, {}, [idx] { CommonDataManager::Instance()->RecordCouponReceiveTime(idx); }, kCouponWatchAdDesc);
}

bool CouponIconShows(int idx) { return Data().GetCouponCanReceive(idx) && CouponIconLeftTime(idx) > 0; }

std::int64_t CouponIconLeftTime(int idx) {
    const RoomActConfig* room = Room();
    return room != nullptr ? Data().GetCouponLeftTime(idx, *room) : 0;
}

bool ShowCoinOffer() {
    const RoomActConfig* room = Room();
    if (room == nullptr || !Data().CanShowCoin(*room)) return false;
    Common().RecordCoinShow();
    OpenCoinOffer();
    return true;
}

void OpenCoinOffer() {
    OpenUnlimitedClaim(
        kCoinOffer, std::string(kCoinOfferBtnText), [] { CommonDataManager::Instance()->RecordCoinReceiveTime(); },
        kCoinWatchAdDesc);
}

bool CoinIconShows() { return Data().coinCanReceive && CoinIconLeftTime() > 0; }

std::int64_t CoinIconLeftTime() {
    const RoomActConfig* room = Room();
    return room != nullptr ? Data().GetCoinLeftTime(*room) : 0;
}

bool ShowHeroFree() {
    const RoomActConfig* room = Room();
    if (room == nullptr || StateOf(room->heroFreeId) != HeroState::UnFind) return false;
    Common().RecordHeroFreeShow();
    if (Data().GetHeroFreeLeftTime(*room) <= 0) return false;
    UIHeroFree_UIData data;
    data.heroId = room->heroFreeId;
    Panels::OpenUI(kHeroFreePanel, std::move(data));
    return true;
}

bool HeroFreeIconShows() {
    const RoomActConfig* room = Room();
    return room != nullptr && StateOf(room->heroFreeId) == HeroState::UnFind && HeroFreeIconLeftTime() > 0;
}

std::int64_t HeroFreeIconLeftTime() {
    const RoomActConfig* room = Room();
    if (room == nullptr || Data().heroFreeFirstShowTime == 0) return 0;
    return Data().GetHeroFreeLeftTime(*room);
}

bool ShowHideHero() {
    const RoomActConfig* room = Room();
    if (room == nullptr) return false;
    const HeroState state = StateOf(room->hideHeroId);
    if (state != HeroState::UnFind && state != HeroState::NeedUnlock) return false;
    HeroManager::Instance()->FindHero(room->hideHeroId);
    Panels::OpenUI(kHideHeroPanel, room->hideHeroId);
    return true;
}

bool RefreshRingFreeIcon() {
    const RoomActConfig* room = Room();
    if (room == nullptr || Data().ringFreeReceive || PropManager::Instance()->GetPropData(room->ringId).lv != 0)
        return false;
    if (Data().CanShowRingFree(*room)) Common().RecordRingFreeShow();
    return RingFreeIconLeftTime() > 0;
}

std::int64_t RingFreeIconLeftTime() {
    const RoomActConfig* room = Room();
    return room != nullptr ? Data().GetRingFreeLeftTime(*room) : 0;
}

bool ShowWakeUpHero() {
    const RoomActConfig* room = Room();
    if (room == nullptr || !Data().CanShowWakeUpHero(*room)) return false;
    Common().RecordWakeUpShow();
    Panels::OpenUI(kWakeUpShowPanel, UIWakeUpShow_UIData{true});
    return true;
}

}  // namespace wg::TimedOffers
