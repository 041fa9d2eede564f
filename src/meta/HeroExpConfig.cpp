#include "meta/HeroExpConfig.h"

#include <algorithm>

namespace wg {

int HeroExpConfig::GetHeroNeedExpByLv(int lv) const {
    // An empty list would make `last` -1 and give std::clamp a reversed range, which is undefined.
    if (heroExpList.empty()) return 0;
    const int last = static_cast<int>(heroExpList.size()) - 1;
    return heroExpList[static_cast<std::size_t>(std::clamp(lv - 1, 0, last))];
}

}  // namespace wg
