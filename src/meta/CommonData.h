#pragma once
#include <cstdint>
#include <string_view>

#include "engine/json/Reflect.h"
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
    ENG_REFLECT(CommonData, coinLimitRewardTimeCount, fragmentLimitRewardTimeCount,
                couponLimitRewardTimeCount, battleCount, needCheckBattleCount, couponCanReceive,
                couponCanReceive2, couponCanReceive3, saveDesktopReward, coinCanReceive,
                heroFreeFirstShowTime, couponShowTime, couponReceiveTime, couponShowTime2,
                couponReceiveTime2, couponShowTime3, couponReceiveTime3, wakeUpHeroShowTime,
                ringFreeReceive, ringFreeShowTime, coinShowTime, coinReceiveTime, useDoubleSpeedTip,
                superWeaponMergeTip, wakeUpFragmentTipCount, useSuperRelifeCount, idleRewardTime)
};

}  // namespace wg
