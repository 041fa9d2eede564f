/*
 * Picks the name, icon or description of a currency through one shared switch, PickByType, so the
 * three getters agree on which values are currencies.
 */
#include "meta/CurrencyConfig.h"

namespace wg {

namespace {

// Lives as long as the program, so the getters can return a reference to it.
const std::string kNone;

// Returns the address of one of its arguments, so callers must pass objects that outlast the call,
// as the config's own fields do.
template <class T>
const T* PickByType(CurrencyType type, const T& coin, const T& fragment, const T& coupon) {
    switch (type) {
        case CurrencyType::Coin: return &coin;
        case CurrencyType::Fragment: return &fragment;
        case CurrencyType::RandomCoupon: return &coupon;
    }
    return nullptr;
}

}  // namespace

const std::string& CurrencyConfig::GetCurrencyName(CurrencyType type) const {
    const auto* name = PickByType(type, coinName, fragmentName, randomCouponName);
    return name ? *name : kNone;
}

const SpriteReference* CurrencyConfig::GetCurrencyIcon(CurrencyType type) const {
    return PickByType(type, coinIcon, fragmentIcon, randomCouponIcon);
}

const std::string& CurrencyConfig::GetCurrencyDesc(CurrencyType type) const {
    const auto* desc = PickByType(type, coinDesc, fragmentDesc, randomCouponDesc);
    return desc ? *desc : kNone;
}

}  // namespace wg
