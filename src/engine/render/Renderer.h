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
    // Releases a capture or a render texture.
    virtual void ReleaseCapture(CaptureId capture) = 0;

    // Render textures: pictures of a chosen size in pixels that the renderer
    // draws into on request and that draw as DrawList capture items. A
    // renderer that cannot make them (a test double) answers invalid ids and
    // ignores the requests.
    virtual CaptureId CreateRenderTexture(int /*width*/, int /*height*/) { return {}; }
    // Replaces the texture's picture with the last frame's world as drawn by
    // the main camera, stretched over the texture.
    virtual void CaptureMainCameraInto(CaptureId /*texture*/) {}
    // Replaces the texture's picture with `sprite`, fitted inside it and
    // centred on a transparent ground.
    virtual void DrawSpriteInto(CaptureId /*texture*/, SpriteId /*sprite*/) {}
};

}  // namespace eng::render
