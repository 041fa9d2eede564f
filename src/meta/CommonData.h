#pragma once
#include <cstdint>
#include <string_view>

#include "engine/json/Reflect.h"
#include "meta/RoomActConfig.h"
#include "meta/TimeCount.h"

namespace wg {

inline constexpr std::string_view CommonDataStoreKey = "CommonData";

// Account-wide counters, offer windows and one-time tips. Times are Unix
// seconds, 0 meaning never.
struct CommonData {
    TimeCount coinLimitRewardTimeCount;
    TimeCount fragmentLimitRewardTimeCount;
    TimeCount couponLimitRewardTimeCount;
    int battleCount = 0;
    bool needCheckBattleCount = false;
    bool couponCanReceive = false;
    bool couponCanReceive2 = false;
    bool couponCanReceive3 = false;
    bool saveDesktopReward = false;
    bool coinCanReceive = false;
    std::int64_t heroFreeFirstShowTime = 0;
    std::int64_t couponShowTime = 0;
    std::int64_t couponReceiveTime = 0;
    std::int64_t couponShowTime2 = 0;
    std::int64_t couponReceiveTime2 = 0;
    std::int64_t couponShowTime3 = 0;
    std::int64_t couponReceiveTime3 = 0;
    std::int64_t wakeUpHeroShowTime = 0;
    bool ringFreeReceive = false;
    std::int64_t ringFreeShowTime = 0;
    std::int64_t coinShowTime = 0;
    std::int64_t coinReceiveTime = 0;
    bool useDoubleSpeedTip = false;
    bool superWeaponMergeTip = false;
    int wakeUpFragmentTipCount = 0;
    int useSuperRelifeCount = 0;
    std::int64_t idleRewardTime = 0;

    // Offer windows against the room's timer settings and the clock's now.
    // "Left" times are whole seconds and negative once a window has passed.
    // Slots are 1 to 3; other slots read 0 / false.
    std::int64_t GetHeroFreeLeftTime(const RoomActConfig& timers) const;
    std::int64_t GetCouponShowTime(int idx) const;
    std::int64_t GetCouponReceiveTime(int idx) const;
    bool GetCouponCanReceive(int idx) const;
    std::int64_t GetCouponLeftTime(int idx, const RoomActConfig& timers) const;
    bool CanShowCoupon(int idx, const RoomActConfig& timers) const;
    bool CanShowCoupon(const RoomActConfig& timers) const;
    bool CanShowWakeUpHero(const RoomActConfig& timers) const;
    std::int64_t GetCoinLeftTime(const RoomActConfig& timers) const;
    bool CanShowCoin(const RoomActConfig& timers) const;
    std::int64_t GetRingFreeLeftTime(const RoomActConfig& timers) const;
    bool CanShowRingFree(const RoomActConfig& timers) const;

    // The fields of dice-offer slot idx; all null for a slot other than 1 to 3.
    struct CouponSlot {
        std::int64_t* showTime = nullptr;
        std::int64_t* receiveTime = nullptr;
        bool* canReceive = nullptr;
        explicit operator bool() const { return showTime != nullptr; }
    };
    CouponSlot GetCouponSlot(int idx);

    // A file from a damaged or tampered device: negative counts read as 0, and
    // times before 1970 or after the year 9999 read as never.
    void RepairLoadedValues();

    ENG_REFLECT(CommonData, coinLimitRewardTimeCount, fragmentLimitRewardTimeCount, couponLimitRewardTimeCount,
                battleCount, needCheckBattleCount, couponCanReceive, couponCanReceive2, couponCanReceive3,
                saveDesktopReward, coinCanReceive, heroFreeFirstShowTime, couponShowTime, couponReceiveTime,
                couponShowTime2, couponReceiveTime2, couponShowTime3, couponReceiveTime3, wakeUpHeroShowTime,
                ringFreeReceive, ringFreeShowTime, coinShowTime, coinReceiveTime, useDoubleSpeedTip,
                superWeaponMergeTip, wakeUpFragmentTipCount, useSuperRelifeCount, idleRewardTime)
};

}  // namespace wg
