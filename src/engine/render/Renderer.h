#pragma once
// What the platform backend implements to put a frame on screen. Headless,
// none is installed and the draw list is never built.
#include "engine/render/DrawList.h"

namespace eng::render {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the frame and shows it.
    virtual void Submit(const DrawList& list, Color clearColor) = 0;
    // Keeps the last frame's world as drawn by the main camera, for drawing
    // later as a DrawList capture item; invalid when capturing is impossible.
    virtual CaptureId CaptureMainCamera() = 0;
    virtual void ReleaseCapture(CaptureId capture) = 0;
};

}  // namespace eng::render
