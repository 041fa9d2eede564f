#include "ui/lobby/RoomOffers.h"

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/IPanelOpener.h"
#include "meta/CommonDataManager.h"
#include "meta/HeroManager.h"
#include "meta/PropManager.h"
#include "meta/RoomActConfig.h"
#include "meta/UIHeroFreeData.h"
#include "meta/UILimitData.h"
#include "platform/WatchAdChannel.h"
#include "ui/UIManager.h"
#include "ui/lobby/RoomPanelNames.h"

namespace wg {

namespace {

constexpr int kCouponSlots = 3;
constexpr int kFirstRandomBattleCount = 6;

void OpenThen(std::string_view panel, std::any data, RoomOffers::Next next) {
    if (UIManager* manager = UIManager::Instance()) {
        manager->OpenUIThen(panel, std::move(data), std::move(next));
    } else if (next) {
        next();
    }
}

void RunNow(const RoomOffers::Next& next) {
    if (next) next();
}

HeroState StateOf(const std::string& heroId) { return HeroManager::Instance()->GetHeroData(heroId).state; }

}  // namespace

RoomOffers::RoomOffers(const RoomActConfig& timers, Next onClaimed, eng::Handle<eng::GameObject> heroFreeIcon)
    : timers_(timers), onClaimed_(std::move(onClaimed)), heroFreeIcon_(std::move(heroFreeIcon)) {}

UILimit_UIData RoomOffers::CouponOfferData(int slot) const {
    UILimit_UIData data;
    data.currencyCount = {CurrencyType::RandomCoupon, kCouponOfferCount};
    data.noLimitCount = true;
    data.receiveCb = [slot, onClaimed = onClaimed_] {
        CommonDataManager::Instance()->RecordCouponReceiveTime(slot);
        if (onClaimed) onClaimed();
        WatchAdChannel::OnWatchAd().Invoke(std::string("主界面右侧骰子限时领取"));
    };
    return data;
}

UILimit_UIData RoomOffers::CoinOfferData() const {
    UILimit_UIData data;
    data.currencyCount = {CurrencyType::Coin, kCoinOfferCount};
    data.noLimitCount = true;
    data.customWatchBtnStr = "3倍";
    data.receiveCb = [onClaimed = onClaimed_] {
        CommonDataManager::Instance()->RecordCoinReceiveTime();
        if (onClaimed) onClaimed();
        WatchAdChannel::OnWatchAd().Invoke(std::string("主界面右侧金币限时领取"));
    };
    return data;
}

void RoomOffers::OpenCouponOffer(int slot) const { Panels::OpenUI(kLimitPanel, CouponOfferData(slot)); }

void RoomOffers::OpenCoinOffer() const { Panels::OpenUI(kLimitPanel, CoinOfferData()); }

void RoomOffers::WakeUp(Next next) const {
    if (!CommonDataManager::Instance()->GetCommonData().CanShowWakeUpHero(timers_)) return RunNow(next);
    CommonDataManager::Instance()->RecordWakeUpShow();
    OpenThen(kWakeUpShowPanel, true, std::move(next));
}

void RoomOffers::HideHero(Next next) const {
    const HeroState state = StateOf(timers_.hideHeroId);
    if (state != HeroState::UnFind && state != HeroState::NeedUnlock) return RunNow(next);
    HeroManager::Instance()->FindHero(timers_.hideHeroId);
    OpenThen(kHideHeroPanel, timers_.hideHeroId, std::move(next));
}

void RoomOffers::Coupon(Next next) const {
    CommonDataManager& common = *CommonDataManager::Instance();
    int first = 0;
    for (int slot = 1; slot <= kCouponSlots; ++slot) {
        if (!common.GetCommonData().CanShowCoupon(slot, timers_)) continue;
        common.RecordCouponShow(slot);
        if (first == 0) first = slot;
    }
    if (first == 0) return RunNow(next);
    if (onClaimed_) onClaimed_();  // the new slots' icons appear under the panel
    OpenThen(kLimitPanel, CouponOfferData(first), std::move(next));
}

void RoomOffers::AdHero(Next next) const {
    if (StateOf(timers_.adHeroId) != HeroState::UnFind) return RunNow(next);
    OpenThen(kAdHeroPanel, timers_.adHeroId, std::move(next));
}

void RoomOffers::HeroFree(Next next) const {
    if (StateOf(timers_.heroFreeId) != HeroState::UnFind) return RunNow(next);
    CommonDataManager::Instance()->RecordHeroFreeShow();
    if (CommonDataManager::Instance()->GetCommonData().GetHeroFreeLeftTime(timers_) <= 0) return RunNow(next);
    if (onClaimed_) onClaimed_();
    OpenThen(kHeroFreePanel, UIHeroFree_UIData{timers_.heroFreeId, heroFreeIcon_}, std::move(next));
}

void RoomOffers::Coin(Next next) const {
    if (!CommonDataManager::Instance()->GetCommonData().CanShowCoin(timers_)) return RunNow(next);
    CommonDataManager::Instance()->RecordCoinShow();
    if (onClaimed_) onClaimed_();
    OpenThen(kLimitPanel, CoinOfferData(), std::move(next));
}

bool RoomOffers::RingStillFree() const {
    if (CommonDataManager::Instance()->GetCommonData().ringFreeReceive) return false;
    for (const PropData& prop : PropManager::Instance()->storeData().dataList)
        if (prop.id == timers_.ringId) return prop.lv == 0;
    return true;
}

void RoomOffers::Ring(Next next) const {
    if (!CommonDataManager::Instance()->GetCommonData().CanShowRingFree(timers_) || !RingStillFree())
        return RunNow(next);
    OpenThen(kRingFreePanel, {}, std::move(next));
}

void RoomOffers::RunFirstReturnChain() const {
    CommonDataManager::Instance()->SetHasOpenFirstAllIcon();
    // Each step captures a copy of the offers: the room that made them may be
    // gone by the time a panel closes, the settings record is not.
    const RoomOffers self = *this;
    HeroFree([self] {
        self.WakeUp([self] { self.Coupon([self] { self.AdHero([self] { self.Coin([self] { self.Ring({}); }); }); }); });
    });
}

void RoomOffers::Open(BattleCountPanel kind) const {
    switch (kind) {
        case BattleCountPanel::WakeUp: return WakeUp({});
        case BattleCountPanel::HideHero: return HideHero({});
        case BattleCountPanel::Coupon: return Coupon({});
        case BattleCountPanel::AdHero: return AdHero({});
        case BattleCountPanel::Coin: return Coin({});
    }
}

void RoomOffers::CheckBattleCountPanel() const {
    CommonDataManager& common = *CommonDataManager::Instance();
    if (!common.GetCommonData().needCheckBattleCount) return;
    common.RecordCheckBattleEnd();
    const int n = common.GetCommonData().battleCount;
    switch (n) {
        case 1: return RunFirstReturnChain();
        case 2: return Open(BattleCountPanel::WakeUp);
        case 3: return Open(BattleCountPanel::HideHero);
        case 4: return Open(BattleCountPanel::Coupon);
        case 5: return Open(BattleCountPanel::AdHero);
        default: break;
    }
    if (n < kFirstRandomBattleCount || n % 2 != 0) return;
    const CommonData& data = common.GetCommonData();
    std::vector<BattleCountPanel> eligible;
    if (data.CanShowCoupon(timers_)) eligible.push_back(BattleCountPanel::Coupon);
    if (data.CanShowWakeUpHero(timers_)) eligible.push_back(BattleCountPanel::WakeUp);
    if (data.CanShowCoin(timers_)) eligible.push_back(BattleCountPanel::Coin);
    if (StateOf(timers_.hideHeroId) == HeroState::NeedUnlock) eligible.push_back(BattleCountPanel::HideHero);
    if (StateOf(timers_.adHeroId) == HeroState::UnFind) eligible.push_back(BattleCountPanel::AdHero);
    if (eligible.empty()) return;
    const int pick = eng::Random::Shared().Range(0, static_cast<int>(eligible.size()) - 1);
    const BattleCountPanel kind = eligible[static_cast<std::size_t>(pick)];
    // The random hero offers open their panels directly, without the step's checks and records.
    if (kind == BattleCountPanel::HideHero) return OpenThen(kHideHeroPanel, timers_.hideHeroId, {});
    if (kind == BattleCountPanel::AdHero) return OpenThen(kAdHeroPanel, timers_.adHeroId, {});
    Open(kind);
}

}  // namespace wg
