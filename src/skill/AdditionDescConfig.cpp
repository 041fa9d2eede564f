/*
 * Turns an addition type into display text: the authored list is first indexed by InitDescMap,
 * then looked up by GetDesc, and FormatDesc puts the amount in.
 */
#include "skill/AdditionDescConfig.h"

#include <fmt/format.h>

namespace wg {

void AdditionDescConfig::InitDescMap() {
    descMap_.clear();
    // A type listed twice keeps its last text, as an authored override would expect.
    for (const auto& item : typeDescList) descMap_[item.type] = item.desc;
}

const std::string& AdditionDescConfig::GetDesc(AdditionType type) const {
    static const std::string kNone;
    // Until InitDescMap has run, every lookup ends at the shared empty string.
    const auto it = descMap_.find(type);
    return it == descMap_.end() ? kNone : it->second;
}

std::string AdditionDescConfig::FormatDesc(std::string_view format, float count) {
    static constexpr std::string_view kArg = "{0}";
    const std::string value = fmt::format("{}", count);
    std::string out;
    std::size_t from = 0;
    for (auto at = format.find(kArg); at != std::string_view::npos; at = format.find(kArg, from)) {
        // The search resumes in the format, not in the output: "+{0}%" with 1.5 gives "+1.5%".
        out.append(format.substr(from, at - from)).append(value);
        from = at + kArg.size();
    }
    out.append(format.substr(from));
    return out;
}

}  // namespace wg
