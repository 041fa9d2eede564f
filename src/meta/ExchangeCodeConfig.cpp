/*
 * Finds a code's reward by linear scan; the returned pointer leads into codeList and lasts only
 * while that list is unchanged.
 */
#include "meta/ExchangeCodeConfig.h"

#include <algorithm>

namespace wg {

const ExchangeCodeReward* ExchangeCodeConfig::GetCodeReward(std::string_view code) const {
    const auto it =
        std::find_if(codeList.begin(), codeList.end(), [&](const ExchangeCodeReward& r) { return r.code == code; });
    return it == codeList.end() ? nullptr : &*it;
}

}  // namespace wg
