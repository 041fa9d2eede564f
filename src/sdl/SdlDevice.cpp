/*
 * Fits the window's current output pixels anew on each size query, so a resize shows at the next
 * call with no cached size to refresh.
 */
#include "sdl/SdlDevice.h"

#include "sdl/WindowFit.h"

namespace eng::sdl {

void SdlDevice::SetKeepScreenOn(bool on) {
    Device::SetKeepScreenOn(on);
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

Vec2 SdlDevice::ScreenSize() const { return WindowFit::Fit(window_.OutputPixels()).canvas; }

Rect SdlDevice::SafeArea() const {
    return WindowFit::Fit(window_.OutputPixels()).SafeArea(insets_.top, insets_.bottom);
}

}  // namespace eng::sdl
