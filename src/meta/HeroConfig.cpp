/*
 * Returns the first skill id by reference, with a static empty string as fallback.
 */
#include "meta/HeroConfig.h"

namespace wg {

const std::string& HeroConfig::FirstSkillId() const {
    static const std::string kNone;
    return skillIdList.empty() ? kNone : skillIdList.front();
}

}  // namespace wg
