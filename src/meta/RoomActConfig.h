#pragma once
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "types/CurrencyType.h"

namespace wg {

// Settings of the room's timed offers; all times in seconds.
struct RoomActConfig {
    std::string heroFreeId;
    int heroFreeTime = 0;
    int couponTime = 0;
    int couponCDTime = 0;
    int coinTime = 0;
    int coinCDTime = 0;
    std::string ringId;  // prop given by the free-ring offer
    int ringTime = 0;
    int ringCDTime = 0;
    int wakeUpHeroCDTime = 0;
    std::string hideHeroId;
    int hideHeroTime = 0;
    std::string adHeroId;
    std::vector<CurrencyCount> idleRewardList;
    ENG_REFLECT(RoomActConfig, heroFreeId, heroFreeTime, couponTime, couponCDTime, coinTime, coinCDTime, ringId,
                ringTime, ringCDTime, wakeUpHeroCDTime, hideHeroId, hideHeroTime, adHeroId, idleRewardList)
};

}  // namespace wg
