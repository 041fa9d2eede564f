#pragma once
// SDL in tests runs without a display or a sound card: the offscreen video
// driver and the dummy audio driver, unless the caller chose others.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/ArtParser.h"
#include "engine/render/SpriteCatalogue.h"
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

// Adds the sprites of an art file's text to `catalogue`.
inline void AddArt(render::SpriteCatalogue& catalogue, const char* artJson) {
    for (auto& sprite : render::ParseArtFile(artJson, "art/test").sprites) catalogue.Add(std::move(sprite));
}

}  // namespace eng::sdl::test
