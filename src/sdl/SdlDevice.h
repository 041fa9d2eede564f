#pragma once
// The window as the game's device: its screen is the window's canvas (see
// WindowFit), and its safe area leaves out the insets a notch or rounded
// corners take, given in window pixels. SDL 2 reports no safe area, so the
// insets come from the caller (the desktop's --safe-inset, to see a notch).
#include "engine/runtime/Device.h"
#include "sdl/SdlWindow.h"

namespace eng::sdl {

struct SafeInsets {
    float top = 0.0f;     // window pixels
    float bottom = 0.0f;  // window pixels
};

class SdlDevice final : public Device {
public:
    // `window` outlives the device.
    SdlDevice(const SdlWindow& window, SafeInsets insets) : window_(window), insets_(insets) {}

    void SetKeepScreenOn(bool on) override;
    Vec2 ScreenSize() const override;
    Rect SafeArea() const override;

private:
    const SdlWindow& window_;
    SafeInsets insets_;
};

}  // namespace eng::sdl
