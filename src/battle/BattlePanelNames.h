#pragma once
// The battle run's own panels.
#include <string_view>

namespace wg {

inline constexpr std::string_view kChestPanel = "ChestUI_Panel";
inline constexpr std::string_view kGameOverPanel = "GameOver_Panel";
// The black cover of the boss door.
inline constexpr std::string_view kBlackPanel = "Black_Panel";

}  // namespace wg
