// Render textures of SdlRenderer: pictures of any size that the game has the
// renderer draw into (camera captures for the cross-fade, video frames). They
// share the capture map, so captures and textures draw and release alike.
#include <algorithm>

#include "engine/core/Log.h"
#include "sdl/SdlRenderer.h"

namespace eng::sdl {

// The texture joins captures_ under the counter that CaptureMainCamera uses too, so the two kinds
// do not clash and ReleaseCapture frees both. On failure nothing is stored and an empty id comes
// back.
render::CaptureId SdlRenderer::CreateRenderTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(window_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) {
        Log::Error("渲染纹理创建失败 {}x{} {}", width, height, SDL_GetError());
        return {};
    }
    const render::CaptureId id{nextCapture_++};
    captures_.emplace(id.value, texture);
    return id;
}

// Stretches the canvas, as the last Submit left it, over the whole target whatever its shape; an
// unknown id does nothing.
void SdlRenderer::CaptureMainCameraInto(render::CaptureId texture) {
    SDL_Texture* target = FindCapture(texture);
    if (target == nullptr || canvas_ == nullptr) return;
    SDL_Renderer* r = window_.renderer();
    SDL_SetRenderTarget(r, target);
    SDL_RenderCopy(r, canvas_, nullptr, nullptr);
    SDL_SetRenderTarget(r, nullptr);
}

void SdlRenderer::DrawSpriteInto(render::CaptureId texture, render::SpriteId sprite) {
    SDL_Texture* target = FindCapture(texture);
    if (target == nullptr) return;
    if (!atlas_.IsCurrent(catalogue_)) atlas_.Build(window_.renderer(), catalogue_);
    int width = 0, height = 0;
    SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    const render::ArtSprite& art = catalogue_.Get(sprite);
    SDL_Renderer* r = window_.renderer();
    SDL_SetRenderTarget(r, target);
    // A transparent clear, so the margins around a sprite of another shape stay see-through.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    if (art.width > 0 && art.height > 0) {
        // The smaller ratio fits the whole sprite: 50x50 art in a 200x100 target scales by 2 to
        // 100x100, with left 50 and top 0.
        const float scale = std::min(static_cast<float>(width) / art.width, static_cast<float>(height) / art.height);
        const float w = art.width * scale, h = art.height * scale;
        const float left = (width - w) * 0.5f, top = (height - h) * 0.5f;
        const AtlasRegion& region = atlas_.Sprite(sprite);
        // A separate batch leaves the frame's own batch_ and its draw call count alone.
        GeometryBatch batch(r);
        batch.Use(atlas_.Page(region.page));
        const SDL_Color white{255, 255, 255, 255};
        batch.AddQuad({SDL_FPoint{left, top + h}, SDL_FPoint{left, top}, SDL_FPoint{left + w, top},
                       SDL_FPoint{left + w, top + h}},
                      {white, white, white, white}, {region.u0, region.v0, region.u1, region.v1});
        // Must come before the target is switched back, or the quad would land on the window.
        batch.Flush();
    }
    SDL_SetRenderTarget(r, nullptr);
}

}  // namespace eng::sdl
