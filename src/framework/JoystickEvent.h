#pragma once
// Movement input channel. Created on first use; lives for the whole process.
#include "engine/core/Math.h"
#include "framework/CustomEvent.h"

namespace wg {

class JoystickEvent {
public:
    JoystickEvent() = delete;

    // Movement direction; the zero vector when the stick is released.
    static CustomEvent<eng::Vec2>& OnChangeVelocityDirection();
};

}  // namespace wg
