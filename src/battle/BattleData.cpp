#include "battle/BattleData.h"

namespace wg {

void BattleData::Reset() {
    BattleData fresh;
    fresh.heroId = std::move(heroId);
    fresh.levelId = std::move(levelId);
    *this = std::move(fresh);
}

}  // namespace wg
