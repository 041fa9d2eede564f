#pragma once
// The art of each currency on screen.
#include <string_view>

#include "types/CurrencyType.h"

namespace wg {

constexpr std::string_view CurrencyIconSprite(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coin: return "icon_coin";
        case CurrencyType::Fragment: return "icon_fragment";
        case CurrencyType::RandomCoupon: return "icon_dice";
    }
    return "icon_coin";
}

}  // namespace wg
