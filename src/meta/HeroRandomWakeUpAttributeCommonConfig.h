#pragma once
#include <string>

#include "engine/json/Reflect.h"
#include "meta/AttributeRandomAdditionCountConfig.h"

namespace wg {

// Settings of the wake-up attribute rolls and of the probability-up offer. The
// weight ratios multiply the weight of super attributes for one kind of roll.
struct HeroRandomWakeUpAttributeCommonConfig {
    int firstProbabilityCount = 0;  // rolls before the offer first shows
    int watchAdGainProbabilityCount = 0;
    int perProbabilityCount = 0;  // rolls before each later showing
    float coinWeightRatio = 0.0f;
    float probabilityUpCoinWeightRatio = 0.0f;
    float fragmentWeightRatio = 0.0f;
    float probabilityUpFragmentWeightRatio = 0.0f;
    std::string normalDesc;
    std::string probabilityUpDesc;
    AttributeRandomAdditionCountConfig randomAdditionCountConfig;
    ENG_REFLECT(HeroRandomWakeUpAttributeCommonConfig, firstProbabilityCount, watchAdGainProbabilityCount,
                perProbabilityCount, coinWeightRatio, probabilityUpCoinWeightRatio, fragmentWeightRatio,
                probabilityUpFragmentWeightRatio, normalDesc, probabilityUpDesc, randomAdditionCountConfig)
};

}  // namespace wg
