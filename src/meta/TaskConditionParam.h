#pragma once
#include <string>

#include "types/CurrencyType.h"

namespace wg {

// The values of one task report; a condition reads only its own fields.
struct TaskConditionParam {
    int lv = 0;
    std::string heroId;
    int time = 0;  // seconds
    std::string skillId;
    int count = 0;
    std::string bossId;
    CurrencyCount currencyCount;
};

}  // namespace wg
