#pragma once
// The panels the lobby room opens by name.
#include <string_view>

namespace wg {

inline constexpr std::string_view kWakeUpShowPanel = "WakeUp_Show";
inline constexpr std::string_view kHideHeroPanel = "HideHero_Panel";
inline constexpr std::string_view kAdHeroPanel = "AdHero_Panel";
inline constexpr std::string_view kRingFreePanel = "RinsFree_Panel";
inline constexpr std::string_view kIdlePanel = "Idle_Panel";
inline constexpr std::string_view kMapSelectPanel = "MapSelect_Panel";

}  // namespace wg
