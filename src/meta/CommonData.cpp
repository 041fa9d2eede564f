/*
 * Works out which offers are open, waiting or ready by comparing stored Unix times with the
 * current clock. The left-time getters subtract elapsed seconds from a configured duration, while
 * the CanShow checks ask whether a cooldown has run out. The numbered coupon getters reach their
 * fields through GetCouponSlot, which keeps the slot mapping in one switch. RepairLoadedValues
 * brings loaded numbers into range, so it has to run before the getters are relied on.
 */
#include "meta/CommonData.h"

#include <algorithm>

#include "engine/core/Saturating.h"
#include "framework/TimeUtils.h"

namespace wg {
namespace {

// Saturating, so that hostile times cannot overflow.
std::int64_t SecondsSince(std::int64_t then) { return eng::SaturatingSub(TimeUtils::GetNowTimestamp(), then); }

// With a duration of 600 and a start of 1000, a clock of 1450 leaves 600 - 450 = 150 seconds, and
// a clock of 1700 leaves -100. The result is not clamped, so callers have to treat zero and below
// as over.
std::int64_t LeftTime(int duration, std::int64_t start) {
    return eng::SaturatingSub(static_cast<std::int64_t>(duration), SecondsSince(start));
}

// Both ends fall back to 0, the stored form of never, so a bad time is dropped rather than moved
// to the nearest limit.
void RepairTime(std::int64_t& time) {
    if (time < 0 || time > TimeUtils::kLatestTimestamp) time = 0;
}

void RepairCount(int& count) { count = std::max(count, 0); }

// Read-only use of the slot's fields.
CommonData::CouponSlot Slot(const CommonData& d, int idx) { return const_cast<CommonData&>(d).GetCouponSlot(idx); }

}  // namespace

// The pointers lead into this object, so writing through them changes the record itself, and they
// must not outlive it. An unknown slot gives null pointers, which callers detect by testing the
// slot as a bool.
CommonData::CouponSlot CommonData::GetCouponSlot(int idx) {
    switch (idx) {
        case 1: return {&couponShowTime, &couponReceiveTime, &couponCanReceive};
        case 2: return {&couponShowTime2, &couponReceiveTime2, &couponCanReceive2};
        case 3: return {&couponShowTime3, &couponReceiveTime3, &couponCanReceive3};
        default: return {};
    }
}

std::int64_t CommonData::GetHeroFreeLeftTime(const RoomActConfig& timers) const {
    return LeftTime(timers.heroFreeTime, heroFreeFirstShowTime);
}

std::int64_t CommonData::GetCouponShowTime(int idx) const {
    const auto slot = Slot(*this, idx);
    return slot ? *slot.showTime : 0;
}

std::int64_t CommonData::GetCouponReceiveTime(int idx) const {
    const auto slot = Slot(*this, idx);
    return slot ? *slot.receiveTime : 0;
}

bool CommonData::GetCouponCanReceive(int idx) const {
    const auto slot = Slot(*this, idx);
    return slot && *slot.canReceive;
}

std::int64_t CommonData::GetCouponLeftTime(int idx, const RoomActConfig& timers) const {
    const auto slot = Slot(*this, idx);
    return slot ? LeftTime(timers.couponTime, *slot.showTime) : 0;
}

// The cooldown runs from the last receipt, not from the last show. The canReceive flag blocks a
// slot from being offered again while its coupon is still claimable.
bool CommonData::CanShowCoupon(int idx, const RoomActConfig& timers) const {
    const auto slot = Slot(*this, idx);
    return slot && !*slot.canReceive && SecondsSince(*slot.receiveTime) >= timers.couponCDTime;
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

// The cooldown starts when the offer window ends, so both lengths are added to the one stored show
// time. Shown at 1000 with a 300 second window and a 600 second cooldown, it can show again from
// 1900. The lengths are widened before they are added, so their sum does not overflow an int.
bool CommonData::CanShowRingFree(const RoomActConfig& timers) const {
    const std::int64_t windowAndCoolDown =
        eng::SaturatingAdd(static_cast<std::int64_t>(timers.ringTime), static_cast<std::int64_t>(timers.ringCDTime));
    return TimeUtils::GetNowTimestamp() >= eng::SaturatingAdd(ringFreeShowTime, windowAndCoolDown);
}

// A time or count field added to CommonData must also be listed here, or it is used exactly as
// loaded.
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
