#pragma once
// The game's three scenes.
#include <string_view>

namespace wg {

inline constexpr std::string_view kLaunchScene = "LaunchScene";
inline constexpr std::string_view kLobbyScene = "LobbyScene";
inline constexpr std::string_view kBattleScene = "BattleScene";

}  // namespace wg
