#pragma once
#include <string_view>
#include <vector>

#include "engine/json/Reflect.h"
#include "types/CurrencyType.h"

namespace wg {

inline constexpr std::string_view InventoryStoreKey = "InventoryData";

struct InventoryStore {
    bool firstInit = false;               // the starting balances have been granted
    std::vector<CurrencyCount> dataList;  // one balance per currency ever held
    ENG_REFLECT(InventoryStore, firstInit, dataList)
};

}  // namespace wg
