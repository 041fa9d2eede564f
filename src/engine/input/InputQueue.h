#pragma once
// The input of one frame, as the platform backend posts it from its input hook
// (stage 1 of the frame). Consumers (the screens' dispatcher, the joystick)
// read it during the same frame; the runtime clears the pointer events when
// the next frame begins, so every consumer sees each event exactly once per
// frame without taking it from the others.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"

namespace eng {

class InputQueue {
public:
    // Drops the previous frame's pointer events; the held steering stays.
    void BeginFrame() { pointers_.clear(); }

    void PostPointer(const PointerEvent& event) { pointers_.push_back(event); }
    // This frame's pointer events, in the order they happened.
    std::span<const PointerEvent> pointerEvents() const { return pointers_; }

    // Keyboard steering: a unit direction, or zero when no key is held.
    void SetSteering(Vec2 direction) { steering_ = direction; }
    Vec2 steering() const { return steering_; }

private:
    std::vector<PointerEvent> pointers_;
    Vec2 steering_;
};

// The direction the held arrow or WASD keys point at: unit length, zero when
// nothing (or only opposite keys) is held. y is up.
Vec2 SteeringFromKeys(bool up, bool down, bool left, bool right);

}  // namespace eng
