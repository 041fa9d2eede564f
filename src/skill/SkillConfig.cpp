/*
 * Collects one level's additions in a single pass; in the order 2, 4, 3 a request for level 3
 * finds nothing.
 */
#include "skill/SkillConfig.h"

namespace wg {

std::vector<AdditionCount> SkillConfig::GetAdditionCounts(int lv) const {
    std::vector<AdditionCount> result;
    for (const auto& addition : additionCountList) {
        if (addition.lv > lv) break;
        if (addition.lv == lv) result.push_back(addition);
    }
    return result;
}

}  // namespace wg
