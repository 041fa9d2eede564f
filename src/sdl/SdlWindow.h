#pragma once
// The SDL video context: SDL itself, the portrait window and its renderer,
// torn down in reverse on destruction. Create it before anything that makes
// textures, destroy it after.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace eng::sdl {

class SdlWindow {
public:
    // Empty, with the reason in `error`, when there is no display or no renderer.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The drawable size in pixels (larger than the window size on high-DPI screens).
    Vec2 OutputPixels() const;
    // The size in SDL's window coordinates, in which mouse events come.
    Vec2 WindowPoints() const;
    // Presenting waits for the display's refresh. Without a display there is
    // none to wait for, whatever the renderer reports.
    bool vsync() const { return vsync_; }

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
};

}  // namespace eng::sdl
