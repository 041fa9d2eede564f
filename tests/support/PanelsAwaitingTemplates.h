#pragma once
// The panels the code already opens whose templates are still being built,
// read from the list the content script reads too
// (tests/support/panels-awaiting-templates.txt).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace test {

inline const std::vector<std::string>& PanelsAwaitingTemplates() {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        std::ifstream in(WG_AWAITING_PANELS_FILE);
        // An unreadable list must not pass for an empty one.
        if (!in) ADD_FAILURE() << "cannot read " << WG_AWAITING_PANELS_FILE;
        for (std::string line; std::getline(in, line);) {
            line.erase(line.find_last_not_of(" \t\r") + 1);
            if (!line.empty() && line.front() != '#') names.push_back(line);
        }
        return names;
    }();
    return kNames;
}

inline std::string MissingPanelLine(const std::string& panel) {
    return "UI/" + panel + ": Panel " + panel + ": 面板模板不存在";
}

}  // namespace test
