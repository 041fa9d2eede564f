#pragma once
#include <vector>

#include "engine/json/Reflect.h"

namespace wg {

struct HeroExpConfig {
    // Entry i: experience from battle level i+1 to level i+2.
    std::vector<int> heroExpList;

    // Entry lv-1, clamped to the list; levels past the end repeat the last entry.
    // 0 for an empty list.
    int GetHeroNeedExpByLv(int lv) const;

    ENG_REFLECT(HeroExpConfig, heroExpList)
};

}  // namespace wg
