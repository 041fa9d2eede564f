/*
 * Keeps registries of cameras, sprite renderers and screen layers, and turns them into a draw list
 * on request. Build clears the list, adds the visible world sprites in sorted order and then calls
 * the screen layers, which therefore land on top. Draw does this for the installed renderer and
 * submits the result. The scratch vectors are members so that their capacity carries over between
 * frames.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace eng::render {
namespace {

// The sprite's corners in world units: pivot at the node, scaled, turned.
Quad WorldCorners(const Transform& transform, const ArtSprite& art) {
    const Vec3 scale = transform.lossyScale();
    const float w = static_cast<float>(art.width) / art.pixelsPerUnit * scale.x;
    const float h = static_cast<float>(art.height) / art.pixelsPerUnit * scale.y;
    // The pivot is authored from the top-left with y down.
    const float left = -art.pivot.x * w;
    // Flips the pivot to y up. A 200 x 100 image at 100 pixels per unit with pivot (0.5, 1) spans
    // x -1 to 1 and y 0 to 1, standing on its node.
    const float bottom = -(1.0f - art.pivot.y) * h;
    Quad local{Vec2{left, bottom}, Vec2{left, bottom + h}, Vec2{left + w, bottom + h}, Vec2{left + w, bottom}};
    const float rotation = transform.rotation();
    const Vec2 origin = transform.position().xy();
    for (Vec2& corner : local) corner = origin + (rotation == 0.0f ? corner : RotateDegrees(corner, rotation));
    return local;
}

// Compares bounding boxes, so a turned sprite just off a corner may be kept, but one that reaches
// the screen is not dropped.
bool Overlaps(const Quad& q, const Rect& screen) {
    float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (const Vec2& c : q) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return maxX >= screen.x && minX <= screen.xMax() && maxY >= screen.y && minY <= screen.yMax();
}

}  // namespace

int RenderSystem::AddScreenLayer(ScreenLayer layer) {
    // Ids count up and are not reused, so removing an old id cannot take out a newer layer.
    const int id = nextLayerId_++;
    screenLayers_.emplace_back(id, std::move(layer));
    return id;
}

void RenderSystem::RemoveScreenLayer(int id) {
    std::erase_if(screenLayers_, [id](const auto& entry) { return entry.first == id; });
}

void RenderSystem::AddRenderer(SpriteRenderer& renderer) {
    renderer.registryIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::RemoveRenderer(SpriteRenderer& renderer) {
    const int index = renderer.registryIndex_;
    if (index < 0) return;
    // The last entry fills the gap, which avoids a search and a shift but changes the registry's
    // order.
    renderers_[index] = renderers_.back();
    renderers_[index]->registryIndex_ = index;
    renderers_.pop_back();
    // Must come last: when the renderer removed is itself the last entry, the lines above write
    // its old index back. The -1 makes a second removal do nothing.
    renderer.registryIndex_ = -1;
}

// If this was the main camera, the next one enabled after it takes over.
void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

void RenderSystem::Build(DrawList& out, Vec2 screenSize) {
    out.Clear();
    BuildWorld(out, screenSize);
    // A layer may add or remove layers; the copy reuses its capacity.
    layerScratch_.assign(screenLayers_.begin(), screenLayers_.end());
    // Working from the copy, a layer removed during this loop is still called this time, and one
    // added waits for the next Build.
    for (const auto& [id, layer] : layerScratch_) layer(out);
}

void RenderSystem::BuildWorld(DrawList& out, Vec2 screenSize) {
    const Camera* camera = mainCamera();
    // Without a camera the world is left out, but Build still runs the screen layers.
    if (camera == nullptr) return;
    const CameraView view = camera->View(screenSize);
    const Rect screen{0.0f, 0.0f, screenSize.x, screenSize.y};
    scratch_.clear();
    std::uint32_t sequence = 0;
    for (SpriteRenderer* r : renderers_) {
        // Destroyed this frame: still listed until the end of the frame, but gone.
        if (r->gameObject().IsDestroyed()) continue;
        Sorted entry;
        entry.item.sprite = r->Resolve(sprites_);
        const Transform& transform = r->transform();
        entry.item.corners = WorldCorners(transform, sprites_.Get(entry.item.sprite));
        // Culling works in screen pixels, so the corners are converted before the test.
        for (Vec2& c : entry.item.corners) c = view.WorldToScreen(c);
        if (!Overlaps(entry.item.corners, screen)) continue;
        entry.item.layer = r->sortingLayer;
        entry.item.color = r->color;
        entry.item.hitFlash = Clamp(r->hitFlash, 0.0f, 1.0f);
        entry.item.dissolve = Clamp(r->dissolve, 0.0f, 1.0f);
        // The running number gives sprites with equal layer, order and height distinct keys, since
        // std::sort does not preserve the order of equal entries.
        entry.key = {r->sortingLayer, r->order, transform.position().y, sequence++};
        scratch_.push_back(entry);
    }
    std::sort(scratch_.begin(), scratch_.end(),
              [](const Sorted& a, const Sorted& b) { return DrawsBefore(a.key, b.key); });
    for (const Sorted& s : scratch_) out.AddWorld(s.item);
}

void RenderSystem::Draw(Vec2 screenSize) {
    if (renderer_ == nullptr || !drawing_) return;
    Build(frame_, screenSize);
    const Camera* camera = mainCamera();
    // With no camera to supply a background, the frame is cleared to opaque black.
    renderer_->Submit(frame_, camera != nullptr ? camera->backgroundColor : Color{0.0f, 0.0f, 0.0f, 1.0f});
}

}  // namespace eng::render
