#pragma once
// SDL in tests runs without a display or a sound card: the offscreen video
// driver and the dummy audio driver, unless the caller chose others.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "sdl/SdlWindow.h"

namespace eng::sdl::test {

inline void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// A 360 x 640 window: half the reference canvas in each direction.
inline std::unique_ptr<SdlWindow> OpenHalfSizeWindow() {
    UseHeadlessDrivers();
    std::string error;
    auto window = SdlWindow::Open("test", 360, 640, error);
    EXPECT_NE(window, nullptr) << error;
    return window;
}

}  // namespace eng::sdl::test
