#pragma once
// The runtime's drawing stage. It keeps the sprite catalogue, the enabled
// cameras and sprite renderers, and each frame — only while a renderer is
// installed — builds the draw list (the world through the main camera, culled
// to the screen and sorted, then the screen layers on top) and submits it.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCatalogue.h"

namespace eng::render {

class Camera;
class SpriteRenderer;

class RenderSystem {
public:
    using ScreenLayer = std::function<void(DrawList&)>;

    SpriteCatalogue& sprites() { return sprites_; }
    const SpriteCatalogue& sprites() const { return sprites_; }

    // Not owned: whoever installs a renderer uninstalls it before it goes.
    void Install(Renderer* renderer) { renderer_ = renderer; }
    void Uninstall(const Renderer* renderer) {
        if (renderer_ == renderer) renderer_ = nullptr;
    }
    Renderer* renderer() const { return renderer_; }
    // Off: the drawing stage builds and submits nothing, though the renderer
    // stays installed for captures and video frames. A screenshot run draws
    // only the frame it photographs.
    void SetDrawing(bool drawing) { drawing_ = drawing; }

    // Screen-space contributors, called in the order added after the world is
    // in the list; the runtime adds the UI canvases' layer first, so later
    // layers draw over the screens. Returns an id for RemoveScreenLayer.
    int AddScreenLayer(ScreenLayer layer);
    void RemoveScreenLayer(int id);

    Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

    // The frame's list for a screen of `screenSize` reference pixels.
    void Build(DrawList& out, Vec2 screenSize);
    // The runtime's drawing stage: nothing at all without a renderer.
    void Draw(Vec2 screenSize);

    // Called by the components as they are enabled and disabled.
    void AddRenderer(SpriteRenderer& renderer);
    void RemoveRenderer(SpriteRenderer& renderer);
    void AddCamera(Camera& camera) { cameras_.push_back(&camera); }
    void RemoveCamera(Camera& camera);

private:
    struct Sorted {
        WorldSortKey key;
        DrawItem item;
    };
    void BuildWorld(DrawList& out, Vec2 screenSize);

    SpriteCatalogue sprites_;
    Renderer* renderer_ = nullptr;
    bool drawing_ = true;
    // Enabled components only; each removes itself when disabled, before it can go.
    std::vector<SpriteRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<std::pair<int, ScreenLayer>> screenLayers_;
    std::vector<std::pair<int, ScreenLayer>> layerScratch_;
    std::vector<Sorted> scratch_;
    DrawList frame_;
    int nextLayerId_ = 1;
};

}  // namespace eng::render
