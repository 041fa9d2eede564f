#pragma once
// The argument of the free-hero offer panel.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace wg {

inline constexpr std::string_view kHeroFreePanel = "HeroFree_Panel";

struct UIHeroFree_UIData {
    std::string heroId;
    // Where the claimed hero's picture flies to (the room's free-hero icon); may be gone.
    eng::Handle<eng::GameObject> flyTarget;
};

}  // namespace wg
