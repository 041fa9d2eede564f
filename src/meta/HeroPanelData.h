#pragma once
// Names and arguments of the hero panels that game code opens.
#include <cstdint>
#include <string>
#include <string_view>

namespace wg {

inline constexpr std::string_view kRoleSelectPanel = "RoleSelect_Panel";
inline constexpr std::string_view kRoleAttributePanel = "RoleAttribute_Panel";
inline constexpr std::string_view kRateUpPanel = "RateUp_Panel";

enum class RoleAttributeTab : std::int32_t { None = 0, Attribute = 1, WakeUp = 2 };

struct UIRoleAttribute_UIData {
    std::string heroId;
    RoleAttributeTab tab = RoleAttributeTab::None;  // None opens the attribute tab
};

}  // namespace wg
