/*
 * Brings up SDL video, a window and its renderer in one call. The object is made only after
 * SDL_Init has succeeded, so a later failure just returns and lets the destructor undo what was
 * reached. The size queries ask SDL on each call, so a resize needs no bookkeeping here.
 */
#include "sdl/SdlWindow.h"

#include <SDL_image.h>

#include <string_view>

namespace eng::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string& error) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display the picture comes from the software renderer, so a
    // screenshot is the same on every machine whatever its GL driver.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        // SDL_CreateRenderer reads this hint, so it has to be set before that call.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    std::unique_ptr<SdlWindow> out(new SdlWindow());
    out->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (out->window_ == nullptr) {
        // Copied before the return, since destroying `out` makes further SDL calls.
        error = SDL_GetError();
        return nullptr;
    }
    out->renderer_ = SDL_CreateRenderer(
        out->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    // The offscreen driver and plain X servers may only offer the software renderer.
    if (out->renderer_ == nullptr)
        out->renderer_ = SDL_CreateRenderer(out->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    if (out->renderer_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    // The creation flag is only a request, so the renderer's own answer counts; a failed query
    // leaves vsync off.
    out->vsync_ = SDL_GetRendererInfo(out->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                  driver != "offscreen" && driver != "dummy";
    IMG_Init(IMG_INIT_PNG);
    return out;
}

// Also runs on a half-opened object, hence the null checks. The renderer goes before its window,
// and SDL_Quit comes last.
SdlWindow::~SdlWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_Quit();
}

Vec2 SdlWindow::OutputPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::WindowPoints() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace eng::sdl
