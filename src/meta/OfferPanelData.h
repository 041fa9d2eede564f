#pragma once
// Names and arguments of the lobby's timed-offer panels.
#include <string_view>

#include "meta/UIHeroFreeData.h"

namespace wg {

inline constexpr std::string_view kIdlePanel = "Idle_Panel";
inline constexpr std::string_view kHideHeroPanel = "HideHero_Panel";
inline constexpr std::string_view kAdHeroPanel = "AdHero_Panel";
inline constexpr std::string_view kRinsFreePanel = "RinsFree_Panel";
inline constexpr std::string_view kWakeUpShowPanel = "WakeUp_Show";

struct UIWakeUpShow_UIData {
    // A tap on the backdrop does not close it; only its button leads on.
    bool mustGoToHero = false;
};

}  // namespace wg
