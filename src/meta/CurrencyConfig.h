#pragma once
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "framework/LoadAssetReference.h"
#include "types/CurrencyType.h"

namespace wg {

struct CurrencyConfig {
    std::vector<CurrencyCount> initCurrency;  // granted once to a new account
    std::string coinName;
    std::string fragmentName;
    std::string randomCouponName;
    SpriteReference coinIcon;
    SpriteReference fragmentIcon;
    SpriteReference randomCouponIcon;
    std::string coinDesc;
    std::string fragmentDesc;
    std::string randomCouponDesc;
    TemplateReference costLabelPrefab;  // the floating "-{0}" shown when currency is spent
    int shareMaxCount = 0;              // free claims of coins or of fragments per day

    // Empty texts and no icon for a value that is not a currency.
    const std::string& GetCurrencyName(CurrencyType type) const;
    const SpriteReference* GetCurrencyIcon(CurrencyType type) const;
    const std::string& GetCurrencyDesc(CurrencyType type) const;

    ENG_REFLECT(CurrencyConfig, initCurrency, coinName, fragmentName, randomCouponName, coinIcon, fragmentIcon,
                randomCouponIcon, coinDesc, fragmentDesc, randomCouponDesc, costLabelPrefab, shareMaxCount)
};

}  // namespace wg
