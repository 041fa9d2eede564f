#pragma once
// The argument of the daily free-claim panel.
#include <functional>
#include <string>
#include <string_view>

#include "types/CurrencyType.h"

namespace wg {

inline constexpr std::string_view kLimitPanel = "Limit_Panel";

struct UILimit_UIData {
    CurrencyCount currencyCount;      // what a claim pays
    bool isShare = false;             // claimed by sharing instead of by an ad
    bool noLimitCount = false;        // the daily limit is neither shown nor enforced
    std::string customWatchBtnStr;    // replaces the claim button's text when not empty
    std::function<void()> receiveCb;  // after a successful claim
};

}  // namespace wg
