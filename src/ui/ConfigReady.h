#pragma once
// Screens that list config records build once every record has loaded: at
// once when loading is done, else when it ends, and not at all once the
// screen is gone.
#include "config/ConfigManager.h"
#include "engine/core/Handle.h"

namespace wg {

template <class Screen>
void WhenConfigsLoaded(Screen& screen, void (Screen::*build)()) {
    const eng::Handle<Screen> self(screen);
    ConfigManager::Instance()->AddAllConfigLoadedCb([self, build] {
        if (Screen* live = self.Get()) (live->*build)();
    });
}

}  // namespace wg
