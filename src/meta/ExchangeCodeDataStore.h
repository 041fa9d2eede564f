#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Reflect.h"

namespace wg {

inline constexpr std::string_view ExchangeCodeDataStoreKey = "ExchangeCodeData";

struct ExchangeCodeDataStore {
    std::vector<std::string> usedCodeList;  // redeemed codes, in redemption order
    ENG_REFLECT(ExchangeCodeDataStore, usedCodeList)
};

}  // namespace wg
