#pragma once
// Names and arguments of the lobby's timed-offer panels.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace wg {

inline constexpr std::string_view kIdlePanel = "Idle_Panel";
inline constexpr std::string_view kHeroFreePanel = "HeroFree_Panel";
inline constexpr std::string_view kHideHeroPanel = "HideHero_Panel";
inline constexpr std::string_view kAdHeroPanel = "AdHero_Panel";
inline constexpr std::string_view kRinsFreePanel = "RinsFree_Panel";
inline constexpr std::string_view kWakeUpShowPanel = "WakeUp_Show";

struct UIHeroFree_UIData {
    std::string heroId;
    // The room icon the panel flies onto as it closes; none: it closes in place.
    eng::Handle<eng::GameObject> endBtn;
};

struct UIWakeUpShow_UIData {
    // A tap on the backdrop does not close it; only its button leads on.
    bool mustGoToHero = false;
};

}  // namespace wg
