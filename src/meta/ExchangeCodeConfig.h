#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Reflect.h"
#include "types/CurrencyType.h"

namespace wg {

enum class ExchangeCodeRewardType : int {
    Currency = 1,
    HiddenHero = 2,
};

struct ExchangeCodeReward {
    std::string code;  // upper case; input is upper-cased before lookup
    ExchangeCodeRewardType rewardType{};
    CurrencyCount rewardCurrencyCount;
    ENG_REFLECT(ExchangeCodeReward, code, rewardType, rewardCurrencyCount)
};

struct ExchangeCodeConfig {
    std::vector<ExchangeCodeReward> codeList;

    // The first entry of `code` (exact match), or none. Looked up only when a player
    // redeems a code, so the short list is scanned.
    const ExchangeCodeReward* GetCodeReward(std::string_view code) const;

    ENG_REFLECT(ExchangeCodeConfig, codeList)
};

}  // namespace wg
