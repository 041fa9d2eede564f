#pragma once
// SDL in tests runs without a display or a sound card: the offscreen video
// driver and the dummy audio driver, unless the caller chose others.
#include <cstdlib>

namespace eng::sdl::test {

inline void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

}  // namespace eng::sdl::test
