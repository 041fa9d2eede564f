#pragma once
// Panels the code already opens whose templates are still being built. The
// content check reports each until it ships; remove a name with its template.
#include <string>
#include <vector>

namespace test {

inline const std::vector<std::string>& PanelsAwaitingTemplates() {
    static const std::vector<std::string> kNames{};
    return kNames;
}

inline std::string MissingPanelLine(const std::string& panel) {
    return "UI/" + panel + ": Panel " + panel + ": 面板模板不存在";
}

}  // namespace test
