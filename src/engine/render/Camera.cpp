/*
 * Converts between world units and screen pixels around the camera's position, and keeps the
 * camera registered with the render system while it is enabled.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace eng::render {

// At the default size one unit is 1280 / 12.8 = 100 pixels, so a point one unit right of the
// camera lands at x = 360 + 100 = 460.
Vec2 CameraView::WorldToScreen(Vec2 world) const { return (world - position) * PixelsPerUnit() + screenSize * 0.5f; }

Vec2 CameraView::ScreenToWorld(Vec2 screen) const { return (screen - screenSize * 0.5f) / PixelsPerUnit() + position; }

Rect CameraView::VisibleWorld() const {
    const Vec2 size = screenSize / PixelsPerUnit();
    return {position.x - size.x * 0.5f, position.y - size.y * 0.5f, size.x, size.y};
}

float Camera::Aspect() const {
    const Vec2 screen = Runtime::Get().device().ScreenSize();
    return screen.x / screen.y;
}

CameraView Camera::View(Vec2 screenSize) const { return {transform().position().xy(), orthographicSize, screenSize}; }

void Camera::OnEnable() { Runtime::Get().render().AddCamera(*this); }

void Camera::OnDisable() { Runtime::Get().render().RemoveCamera(*this); }

}  // namespace eng::render
