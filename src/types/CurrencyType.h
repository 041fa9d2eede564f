#pragma once
#include "engine/json/Reflect.h"

namespace wg {

enum class CurrencyType : int {
    Coin = 1,
    Fragment = 2,
    RandomCoupon = 3,  // the lucky dice
};

// False for a number authored or saved that names no currency.
constexpr bool IsCurrency(CurrencyType type) {
    return type == CurrencyType::Coin || type == CurrencyType::Fragment || type == CurrencyType::RandomCoupon;
}

// An amount of one currency: prices, rewards and balances.
struct CurrencyCount {
    CurrencyType type = CurrencyType::Coin;
    int count = 0;
    ENG_REFLECT(CurrencyCount, type, count)
};

}  // namespace wg
