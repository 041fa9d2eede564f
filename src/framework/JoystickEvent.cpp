/*
 * Hands out one function-local static channel, so listeners and raisers share it.
 */
#include "framework/JoystickEvent.h"

#include "engine/core/NoDestructor.h"

namespace wg {

CustomEvent<eng::Vec2>& JoystickEvent::OnChangeVelocityDirection() {
    static eng::NoDestructor<CustomEvent<eng::Vec2>> channel;
    return *channel;
}

}  // namespace wg
