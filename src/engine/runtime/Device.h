#pragma once
// What the game asks of the device itself. The runtime holds a headless
// device (a 720 x 1280 portrait screen, no notch); the window backend installs
// its own.
#include "engine/core/Math.h"

namespace eng {

class Device {
public:
    virtual ~Device() = default;

    // Keeps the screen from dimming or sleeping while the game runs.
    virtual void SetKeepScreenOn(bool on) { keepScreenOn_ = on; }
    bool keepScreenOn() const { return keepScreenOn_; }

    // Screen size in pixels.
    virtual Vec2 ScreenSize() const { return {720.0f, 1280.0f}; }
    // The part of the screen that notches and rounded corners leave usable, in
    // screen pixels with the origin at the bottom-left corner.
    virtual Rect SafeArea() const {
        const Vec2 size = ScreenSize();
        return {0.0f, 0.0f, size.x, size.y};
    }

private:
    bool keepScreenOn_ = false;
};

}  // namespace eng
