/*
 * Records account-wide events by changing the loaded CommonData in place and then requesting a
 * save. Showing a coupon or coin offer stamps its show time and marks it claimable; receiving it
 * clears that mark and stamps the time from which CommonData measures the cooldown. Daily claim
 * counts go through ShareCounter, which picks the counter of a currency.
 */
#include "meta/CommonDataManager.h"

#include "engine/core/Saturating.h"
#include "framework/TimeUtils.h"

namespace wg {
namespace {

std::int64_t Now() { return TimeUtils::GetNowTimestamp(); }

}  // namespace

// The repair works on what Load has read, so the order matters. The repaired values are not saved
// here; they reach the file with a later save.
void CommonDataManager::OnAwake() {
    store_.Load();
    store_.data().RepairLoadedValues();
}

// The pointer leads into the stored record, so changes made through it are what the next save
// writes. Other currency values give null, which both callers check.
TimeCount* CommonDataManager::ShareCounter(CurrencyType type) {
    auto& d = store_.data();
    switch (type) {
        case CurrencyType::Coin: return &d.coinLimitRewardTimeCount;
        case CurrencyType::Fragment: return &d.fragmentLimitRewardTimeCount;
        case CurrencyType::RandomCoupon: return &d.couponLimitRewardTimeCount;
    }
    return nullptr;
}

int CommonDataManager::GetShareCount(CurrencyType type) {
    TimeCount* counter = ShareCounter(type);
    if (counter == nullptr) return 0;
    counter->CheckNowPassNextDay();
    return counter->count;
}

// One clock reading serves both the day check and the new stamp, so the two cannot fall on
// different sides of midnight. An outdated counter is cleared before the addition, so that earlier
// claims do not count towards today.
void CommonDataManager::AddShareCount(CurrencyType type) {
    TimeCount* counter = ShareCounter(type);
    if (counter == nullptr) return;
    const std::int64_t now = Now();
    if (counter->IsPassNextDay(now)) counter->Clear();
    counter->AddCount(now, 1);
    SaveCommonData();
}

// The addition stops at the largest int instead of wrapping to a negative count, which the repair
// on the next load would turn into 0. The check flag stays set until RecordCheckBattleEnd clears
// it.
void CommonDataManager::RecordBattleCount() {
    auto& d = store_.data();
    d.battleCount = eng::SaturatingAdd(d.battleCount, 1);
    d.needCheckBattleCount = true;
    SaveCommonData();
}

void CommonDataManager::RecordCheckBattleEnd() {
    store_.data().needCheckBattleCount = false;
    SaveCommonData();
}

// A time of 0 marks the offer as not yet shown. Stamping it again would restart the window that
// GetHeroFreeLeftTime measures.
void CommonDataManager::RecordHeroFreeShow() {
    auto& d = store_.data();
    if (d.heroFreeFirstShowTime != 0) return;
    d.heroFreeFirstShowTime = Now();
    SaveCommonData();
}

void CommonDataManager::RecordCouponShow(int idx) {
    if (const auto slot = store_.data().GetCouponSlot(idx)) {
        *slot.showTime = Now();
        *slot.canReceive = true;
        SaveCommonData();
    }
}

void CommonDataManager::RecordCouponReceiveTime(int idx) {
    if (const auto slot = store_.data().GetCouponSlot(idx)) {
        *slot.receiveTime = Now();
        *slot.canReceive = false;
        SaveCommonData();
    }
}

void CommonDataManager::RecordWakeUpShow() {
    store_.data().wakeUpHeroShowTime = Now();
    SaveCommonData();
}

void CommonDataManager::RecordCoinShow() {
    auto& d = store_.data();
    d.coinShowTime = Now();
    d.coinCanReceive = true;
    SaveCommonData();
}

void CommonDataManager::RecordCoinReceiveTime() {
    auto& d = store_.data();
    d.coinReceiveTime = Now();
    d.coinCanReceive = false;
    SaveCommonData();
}

// This single stamp drives both the window and the cooldown of the ring offer, so each call
// restarts both.
void CommonDataManager::RecordRingFreeShow() {
    store_.data().ringFreeShowTime = Now();
    SaveCommonData();
}

void CommonDataManager::RecordRingFreeReceive() {
    store_.data().ringFreeReceive = true;
    SaveCommonData();
}

void CommonDataManager::RecordSaveDesktopReward() {
    store_.data().saveDesktopReward = true;
    SaveCommonData();
}

// The early return spares a save once the flag is set.
void CommonDataManager::RecordUseDoubleSpeed() {
    auto& d = store_.data();
    if (d.useDoubleSpeedTip) return;
    d.useDoubleSpeedTip = true;
    SaveCommonData();
}

void CommonDataManager::RecordSuperWeaponMergeTip() {
    auto& d = store_.data();
    if (d.superWeaponMergeTip) return;
    d.superWeaponMergeTip = true;
    SaveCommonData();
}

void CommonDataManager::RecordWakeUpFragmentTipCount() {
    auto& d = store_.data();
    d.wakeUpFragmentTipCount = eng::SaturatingAdd(d.wakeUpFragmentTipCount, 1);
    SaveCommonData();
}

void CommonDataManager::RecordSuperRelifeCount() {
    auto& d = store_.data();
    d.useSuperRelifeCount = eng::SaturatingAdd(d.useSuperRelifeCount, 1);
    SaveCommonData();
}

void CommonDataManager::RecordIdleRewardTime() {
    store_.data().idleRewardTime = Now();
    SaveCommonData();
}

}  // namespace wg
