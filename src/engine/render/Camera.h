#pragma once
// An orthographic camera looking down at the world from its node's position.
// The orthographic size is half the view height in world units; the aspect is
// the device screen's width over height, so a narrower phone sees less to the
// sides and the view always reaches every edge of the screen. The world is drawn through
// the main camera: the first enabled camera, in the order they were enabled.
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng::render {

// The projection maths, free of the scene so that it is testable on its own.
struct CameraView {
    Vec2 position;  // world units
    float orthographicSize = 6.4f;
    Vec2 screenSize{720.0f, 1280.0f};  // pixels

    float PixelsPerUnit() const { return screenSize.y / (2.0f * orthographicSize); }
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // The world rectangle the screen shows.
    Rect VisibleWorld() const;
};

class Camera : public Component {
public:
    float orthographicSize = 6.4f;                     // authored: half the view height, world units
    Color backgroundColor{0.12f, 0.14f, 0.19f, 1.0f};  // authored

    // Width over height of the view.
    float Aspect() const;
    // The view for a screen of `screenSize` pixels.
    CameraView View(Vec2 screenSize) const;

    ENG_REFLECT(Camera, orthographicSize, backgroundColor)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng::render
