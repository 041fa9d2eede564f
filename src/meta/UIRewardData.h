#pragma once
// The argument of the generic reward panel, opened under several names.
#include <functional>
#include <optional>
#include <string_view>

#include "types/CurrencyType.h"

namespace wg {

inline constexpr std::string_view kDoubleRewardPanel = "DoubleReward_Panel";

struct UIReward_UIData {
    std::optional<CurrencyCount> cost;          // price of the plain claim, if any
    CurrencyCount currencyCount;                // the reward
    bool needChangeIcon = false;                // the icon shows the reward
    bool autoClose = false;                     // the panel closes after a claim
    int ratio = 1;                              // reward multiplier when claimed by an ad
    std::function<void(bool byAd)> onBtnClick;  // after the panel paid the reward
};

}  // namespace wg
