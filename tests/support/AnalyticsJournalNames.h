#pragma once
// What a journal file holds, as a restarted client would read it.
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsJournal.h"

namespace wgtest {

inline std::vector<std::string> JournalNames(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& event : wg::AnalyticsJournal(path).Load()) names.push_back(event.name);
    return names;
}

}  // namespace wgtest
