#include "sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::sdl {
namespace {

// What dissolving sprites darken towards.
constexpr Color kEmber{1.0f, 0.45f, 0.2f, 1.0f};

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(const Color& c, float alpha) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha)}; }

Color Dissolved(const Color& tint, float amount) {
    const float k = amount * 0.6f;
    return {Lerp(tint.r, tint.r * kEmber.r, k), Lerp(tint.g, tint.g * kEmber.g, k), Lerp(tint.b, tint.b * kEmber.b, k),
            tint.a};
}

SDL_Rect ClipRect(const Rect& clip, const Letterbox& box) {
    const Vec2 topLeft = box.ToWindow({clip.x, clip.yMax()});
    const Vec2 bottomRight = box.ToWindow({clip.xMax(), clip.y});
    return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(bottomRight.x - topLeft.x),
            static_cast<int>(bottomRight.y - topLeft.y)};
}

SDL_Rect ToSdlRect(const Rect& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, const render::SpriteCatalogue& catalogue)
    : window_(window), catalogue_(catalogue) {
    RebuildTextures();
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, texture] : captures_) SDL_DestroyTexture(texture);
    if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
}

void SdlRenderer::MakeCanvas() {
    if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(window_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                static_cast<int>(kReferenceSize.x), static_cast<int>(kReferenceSize.y));
    if (canvas_ == nullptr) Log::Error("画布纹理创建失败 {}", SDL_GetError());
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
}

void SdlRenderer::RebuildTextures() {
    atlas_.Build(window_.renderer(), catalogue_);
    MakeCanvas();
    for (auto& [id, texture] : captures_) {
        // Render textures keep their own size.
        int width = static_cast<int>(kReferenceSize.x), height = static_cast<int>(kReferenceSize.y);
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(window_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    }
}

void SdlRenderer::Submit(const render::DrawList& list, Color clearColor) {
    if (!atlas_.IsCurrent(catalogue_)) atlas_.Build(window_.renderer(), catalogue_);
    SDL_Renderer* r = window_.renderer();
    const Letterbox canvasBox = Letterbox::Fit(kReferenceSize);
    const Letterbox windowBox = Letterbox::Fit(window_.OutputPixels());
    GeometryBatch batch(r);

    SDL_SetRenderTarget(r, canvas_);
    SDL_SetRenderDrawColor(r, Byte(clearColor.r), Byte(clearColor.g), Byte(clearColor.b), 255);
    SDL_RenderClear(r);
    DrawItems(list, true, canvasBox, batch);
    batch.Flush();
    SDL_RenderSetClipRect(r, nullptr);

    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Rect viewport = ToSdlRect(windowBox.Viewport());
    SDL_RenderCopy(r, canvas_, nullptr, &viewport);
    DrawItems(list, false, windowBox, batch);
    batch.Flush();
    SDL_RenderSetClipRect(r, nullptr);
    lastDrawCalls_ = batch.drawCalls();

    if (!screenshotPath_.empty()) WriteScreenshot();
    SDL_RenderPresent(r);
}

void SdlRenderer::DrawItems(const render::DrawList& list, bool world, const Letterbox& box, GeometryBatch& batch) {
    std::optional<Rect> clip;
    for (const render::DrawItem& item : list.items()) {
        const bool isWorld = item.layer != render::SortingLayer::ScreenUi;
        if (isWorld != world) continue;
        if (item.clip != clip) {
            batch.Flush();
            clip = item.clip;
            if (clip) {
                const SDL_Rect rect = ClipRect(*clip, box);
                SDL_RenderSetClipRect(window_.renderer(), &rect);
            } else {
                SDL_RenderSetClipRect(window_.renderer(), nullptr);
            }
        }
        std::array<SDL_FPoint, 4> corners;
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = box.ToWindow(item.corners[i]);
            corners[i] = {p.x, p.y};
        }
        switch (item.kind) {
            case render::DrawItem::Kind::Sprite:
                DrawSprite(item, corners, batch);
                break;
            case render::DrawItem::Kind::Rect: {
                const AtlasRegion& white = atlas_.White();
                batch.Use(atlas_.Page(white.page));
                const SDL_Color c = ToSdl(item.color, 1.0f);
                batch.AddQuad(corners, {c, c, c, c}, {white.u0, white.v0, white.u1, white.v1});
                break;
            }
            case render::DrawItem::Kind::Capture:
                DrawCapture(item, corners, box, batch);
                break;
            case render::DrawItem::Kind::TextRun:
                break;  // drawn by the text renderer, which is not part of this backend yet
        }
    }
}

void SdlRenderer::DrawSprite(const render::DrawItem& item, const std::array<SDL_FPoint, 4>& corners,
                             GeometryBatch& batch) {
    const AtlasRegion& region = atlas_.Sprite(item.sprite);
    batch.Use(atlas_.Page(region.page));
    // Dissolve wipes from the top: the top edge is gone at half, the bottom at the end.
    const float top = Clamp(1.0f - 2.0f * item.dissolve, 0.0f, 1.0f);
    const float bottom = Clamp(2.0f - 2.0f * item.dissolve, 0.0f, 1.0f);
    const Color tint = Dissolved(item.color, item.dissolve);
    const SDL_Color t = ToSdl(tint, top), b = ToSdl(tint, bottom);
    batch.AddQuad(corners, {b, t, t, b}, {region.u0, region.v0, region.u1, region.v1});
    if (item.hitFlash <= 0.0f) return;
    const AtlasRegion& flash = atlas_.Flash(item.sprite);
    const Color white{1.0f, 1.0f, 1.0f, item.color.a * item.hitFlash};
    const SDL_Color ft = ToSdl(white, top), fb = ToSdl(white, bottom);
    batch.AddQuad(corners, {fb, ft, ft, fb}, {flash.u0, flash.v0, flash.u1, flash.v1});
}

SDL_Texture* SdlRenderer::FindCapture(render::CaptureId capture) const {
    const auto it = captures_.find(capture.value);
    return it != captures_.end() ? it->second : nullptr;
}

void SdlRenderer::DrawCapture(const render::DrawItem& item, const std::array<SDL_FPoint, 4>& corners,
                              const Letterbox& box, GeometryBatch& batch) {
    SDL_Texture* texture = FindCapture(item.capture);
    if (texture == nullptr) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (item.corners != render::Quad{}) {
        // A screen element's picture: the vertex colours tint it.
        batch.Use(texture);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        const SDL_Color c = ToSdl(item.color, 1.0f);
        batch.AddQuad(corners, {c, c, c, c}, {0.0f, 0.0f, 1.0f, 1.0f});
        return;
    }
    batch.Flush();
    SDL_SetTextureColorMod(texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(texture, Byte(item.color.a));
    const SDL_Rect viewport = ToSdlRect(box.Viewport());
    SDL_RenderCopy(window_.renderer(), texture, nullptr, &viewport);
}

render::CaptureId SdlRenderer::CaptureMainCamera() {
    SDL_Renderer* r = window_.renderer();
    SDL_Texture* texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             static_cast<int>(kReferenceSize.x), static_cast<int>(kReferenceSize.y));
    if (texture == nullptr || canvas_ == nullptr) {
        Log::Error("截取画面失败 {}", SDL_GetError());
        if (texture != nullptr) SDL_DestroyTexture(texture);
        return {};
    }
    SDL_SetRenderTarget(r, texture);
    SDL_RenderCopy(r, canvas_, nullptr, nullptr);
    SDL_SetRenderTarget(r, nullptr);
    const render::CaptureId id{nextCapture_++};
    captures_.emplace(id.value, texture);
    return id;
}

void SdlRenderer::ReleaseCapture(render::CaptureId capture) {
    const auto it = captures_.find(capture.value);
    if (it == captures_.end()) return;
    SDL_DestroyTexture(it->second);
    captures_.erase(it);
}

void SdlRenderer::WriteScreenshot() {
    const Vec2 size = window_.OutputPixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    bool ok = surface != nullptr &&
              SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, screenshotPath_.c_str()) == 0;
    if (!ok) Log::Error("截图保存失败 {} {}", screenshotPath_, SDL_GetError());
    if (surface != nullptr) SDL_FreeSurface(surface);
    screenshotResult_ = ok;
    screenshotPath_.clear();
}

}  // namespace eng::sdl
