#include "meta/CommonData.h"

#include <algorithm>
#include <optional>

#include "engine/core/Saturating.h"
#include "framework/TimeUtils.h"

namespace wg {
namespace {

// Saturating, so that hostile times cannot overflow.
std::int64_t SecondsSince(std::int64_t then) {
    return eng::SaturatingSub(TimeUtils::GetNowTimestamp(), then);
}

std::int64_t LeftTime(int duration, std::int64_t start) {
    return eng::SaturatingSub(static_cast<std::int64_t>(duration), SecondsSince(start));
}

void RepairTime(std::int64_t& time) {
    if (time < 0 || time > TimeUtils::kLatestTimestamp) time = 0;
}

void RepairCount(int& count) { count = std::max(count, 0); }

struct CouponSlot {
    std::int64_t showTime;
    std::int64_t receiveTime;
    bool canReceive;
};

std::optional<CouponSlot> Slot(const CommonData& d, int idx) {
    switch (idx) {
        case 1:
            return CouponSlot{d.couponShowTime, d.couponReceiveTime, d.couponCanReceive};
        case 2:
            return CouponSlot{d.couponShowTime2, d.couponReceiveTime2, d.couponCanReceive2};
        case 3:
            return CouponSlot{d.couponShowTime3, d.couponReceiveTime3, d.couponCanReceive3};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::int64_t CommonData::GetHeroFreeLeftTime(const RoomActConfig& timers) const {
    return LeftTime(timers.heroFreeTime, heroFreeFirstShowTime);
}

std::int64_t CommonData::GetCouponShowTime(int idx) const {
    const auto slot = Slot(*this, idx);
    return slot ? slot->showTime : 0;
}

std::int64_t CommonData::GetCouponReceiveTime(int idx) const {
    const auto slot = Slot(*this, idx);
    return slot ? slot->receiveTime : 0;
}

bool CommonData::GetCouponCanReceive(int idx) const {
    const auto slot = Slot(*this, idx);
    return slot && slot->canReceive;
}

std::int64_t CommonData::GetCouponLeftTime(int idx, const RoomActConfig& timers) const {
    const auto slot = Slot(*this, idx);
    return slot ? LeftTime(timers.couponTime, slot->showTime) : 0;
}

bool CommonData::CanShowCoupon(int idx, const RoomActConfig& timers) const {
    const auto slot = Slot(*this, idx);
    return slot && !slot->canReceive && SecondsSince(slot->receiveTime) >= timers.couponCDTime;
}

bool CommonData::CanShowCoupon(const RoomActConfig& timers) const {
    return CanShowCoupon(1, timers) || CanShowCoupon(2, timers) || CanShowCoupon(3, timers);
}

bool CommonData::CanShowWakeUpHero(const RoomActConfig& timers) const {
    return SecondsSince(wakeUpHeroShowTime) >= timers.wakeUpHeroCDTime;
}

std::int64_t CommonData::GetCoinLeftTime(const RoomActConfig& timers) const {
    return LeftTime(timers.coinTime, coinShowTime);
}

bool CommonData::CanShowCoin(const RoomActConfig& timers) const {
    return !coinCanReceive && SecondsSince(coinReceiveTime) >= timers.coinCDTime;
}

std::int64_t CommonData::GetRingFreeLeftTime(const RoomActConfig& timers) const {
    return LeftTime(timers.ringTime, ringFreeShowTime);
}

bool CommonData::CanShowRingFree(const RoomActConfig& timers) const {
    const std::int64_t windowAndCoolDown =
        eng::SaturatingAdd(static_cast<std::int64_t>(timers.ringTime), static_cast<std::int64_t>(timers.ringCDTime));
    return TimeUtils::GetNowTimestamp() >= eng::SaturatingAdd(ringFreeShowTime, windowAndCoolDown);
}

void CommonData::RepairLoadedValues() {
    for (TimeCount* counter : {&coinLimitRewardTimeCount, &fragmentLimitRewardTimeCount, &couponLimitRewardTimeCount}) {
        RepairTime(counter->time);
        RepairCount(counter->count);
    }
    for (int* count : {&battleCount, &wakeUpFragmentTipCount, &useSuperRelifeCount}) RepairCount(*count);
    for (std::int64_t* time : {&heroFreeFirstShowTime, &couponShowTime, &couponReceiveTime, &couponShowTime2,
                               &couponReceiveTime2, &couponShowTime3, &couponReceiveTime3, &wakeUpHeroShowTime,
                               &ringFreeShowTime, &coinShowTime, &coinReceiveTime, &idleRewardTime})
        RepairTime(*time);
}

}  // namespace wg
