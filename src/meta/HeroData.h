#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "meta/HeroState.h"

namespace wg {

// The player's progress with one hero.
struct HeroData {
    std::string id;
    HeroState state = HeroState::UnFind;
    std::int64_t findHeroTime = 0;  // Unix seconds when found; 0 if never found that way
    std::vector<std::string> wakeUpAttributeList;  // wake-up attribute ids, in slot order
    ENG_REFLECT(HeroData, id, state, findHeroTime, wakeUpAttributeList)
};

}  // namespace wg
