/*
 * Submit walks the draw list twice, first for world items into canvas_ and then for screen items
 * onto the window, with DrawItems sending each item to its text, shape, sprite, capture or plain
 * quad path. Quads and triangles gather in batch_, so a change of target or clip within the frame,
 * or a direct copy, has to flush first to keep the painting order. The canvas outlives the frame,
 * which lets captures copy it between submits. captures_ maps ids to owned textures, and
 * RebuildTextures replaces the textures while keeping the ids.
 */
#include "sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "sdl/SdlColor.h"

namespace eng::sdl {
namespace {

// What dissolving sprites darken towards.
constexpr Color kEmber{1.0f, 0.45f, 0.2f, 1.0f};

Color Dissolved(const Color& tint, float amount) {
    const float k = amount * 0.6f;
    return {Lerp(tint.r, tint.r * kEmber.r, k), Lerp(tint.g, tint.g * kEmber.g, k), Lerp(tint.b, tint.b * kEmber.b, k),
            tint.a};
}

// List coordinates grow upwards and window ones downwards, so yMax gives the top edge and y the
// bottom.
SDL_Rect ClipRect(const Rect& clip, const WindowFit& box) {
    const Vec2 topLeft = box.ToWindow({clip.x, clip.yMax()});
    const Vec2 bottomRight = box.ToWindow({clip.xMax(), clip.y});
    return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(bottomRight.x - topLeft.x),
            static_cast<int>(bottomRight.y - topLeft.y)};
}

SDL_Rect ToSdlRect(const Rect& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

// The part `uv` (of the sprite's own extent) of an atlas region.
std::array<float, 4> SubRegion(const AtlasRegion& r, const render::SpriteUv& uv) {
    // With u0 0.2 and u1 0.4, a uv range of 0.5 to 1 gives 0.3 to 0.4, the right half of the
    // region.
    return {Lerp(r.u0, r.u1, uv[0]), Lerp(r.v0, r.v1, uv[1]), Lerp(r.u0, r.u1, uv[2]), Lerp(r.v0, r.v1, uv[3])};
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, const render::SpriteCatalogue& catalogue, std::string_view subsetFont)
    : window_(window), catalogue_(catalogue), text_(subsetFont, atlas_, catalogue), batch_(window.renderer()) {
    RebuildTextures();
}

SdlRenderer::~SdlRenderer() {
    // Destroying an SDL renderer frees its textures too, so this has to run while the window's
    // renderer still exists.
    for (auto& [id, texture] : captures_) SDL_DestroyTexture(texture);
    if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
}

void SdlRenderer::MakeCanvas(int width, int height) {
    if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
    canvasWidth_ = width;
    canvasHeight_ = height;
    canvas_ = SDL_CreateTexture(window_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (canvas_ == nullptr) Log::Error("画布纹理创建失败 {}", SDL_GetError());
    // Copying the canvas then replaces the target's pixels, alpha included, instead of mixing with
    // them.
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
}

void SdlRenderer::RebuildTextures() {
    atlas_.Build(window_.renderer(), catalogue_);
    text_.ReleaseTextures();
    const WindowFit fit = WindowFit::Fit(window_.OutputPixels());
    MakeCanvas(fit.CanvasWidth(), fit.CanvasHeight());
    for (auto& [id, texture] : captures_) {
        // Render textures keep their own size.
        int width = static_cast<int>(kReferenceSize.x), height = static_cast<int>(kReferenceSize.y);
        // A null texture, left by an earlier failed creation, fails the query and keeps the
        // reference size, so creation is tried again at that size.
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        SDL_DestroyTexture(texture);
        // Assigned through the reference, so the id the game holds now names the new texture. If
        // creation fails, FindCapture returns null and drawing it is skipped.
        texture =
            SDL_CreateTexture(window_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    }
}

void SdlRenderer::Submit(const render::DrawList& list, Color clearColor) {
    if (!atlas_.IsCurrent(catalogue_)) atlas_.Build(window_.renderer(), catalogue_);
    SDL_Renderer* r = window_.renderer();
    const WindowFit windowBox = WindowFit::Fit(window_.OutputPixels());
    if (windowBox.CanvasWidth() != canvasWidth_ || windowBox.CanvasHeight() != canvasHeight_)
        MakeCanvas(windowBox.CanvasWidth(), windowBox.CanvasHeight());
    // The canvas texture holds the canvas at one texel per canvas pixel.
    const WindowFit canvasBox{windowBox.canvas, windowBox.canvas, 1.0f};
    batch_.ResetDrawCalls();

    // Untextured geometry blends by the renderer's draw mode, which starts as
    // NONE: a panel's translucent backdrop would cover the screen opaquely.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(r, canvas_);
    SDL_SetRenderDrawColor(r, Byte(clearColor.r), Byte(clearColor.g), Byte(clearColor.b), 255);
    SDL_RenderClear(r);
    DrawItems(list, true, canvasBox);
    // Must come before the target changes, or the last world quads would land on the window.
    batch_.Flush();
    // DrawItems leaves the last item's clip set but starts out assuming none, so the clip is
    // cleared after each pass.
    SDL_RenderSetClipRect(r, nullptr);

    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Rect viewport = ToSdlRect(windowBox.Viewport());
    SDL_RenderCopy(r, canvas_, nullptr, &viewport);
    DrawItems(list, false, windowBox);
    batch_.Flush();
    SDL_RenderSetClipRect(r, nullptr);
    lastDrawCalls_ = batch_.drawCalls();
    text_.EndFrame();

    // Read before presenting, since the back buffer's contents are not dependable afterwards.
    if (!screenshotPath_.empty()) WriteScreenshot();
    SDL_RenderPresent(r);
}

// Keeps the list's order, so later items cover earlier ones. The caller has to flush at the end,
// as the last batch may still be pending.
void SdlRenderer::DrawItems(const render::DrawList& list, bool world, const WindowFit& box) {
    std::optional<Rect> clip;
    for (const render::DrawItem& item : list.items()) {
        const bool isWorld = item.layer != render::SortingLayer::ScreenUi;
        if (isWorld != world) continue;
        if (item.clip != clip) {
            // Queued quads belong to the old clip and have to be drawn under it.
            batch_.Flush();
            clip = item.clip;
            if (clip) {
                const SDL_Rect rect = ClipRect(*clip, box);
                SDL_RenderSetClipRect(window_.renderer(), &rect);
            } else {
                SDL_RenderSetClipRect(window_.renderer(), nullptr);
            }
        }
        if (item.kind == render::DrawItem::Kind::Text) {
            text_.Draw(list, item, box, window_.renderer(), batch_);
            continue;
        }
        if (item.vertexCount > 0) {
            DrawShape(list, item, box);
            continue;
        }
        std::array<SDL_FPoint, 4> corners;
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = box.ToWindow(item.corners[i]);
            corners[i] = {p.x, p.y};
        }
        if (item.kind == render::DrawItem::Kind::Capture) {
            DrawCapture(item, corners, box);
        } else if (item.kind == render::DrawItem::Kind::Sprite) {
            DrawSprite(item, corners);
        } else {
            batch_.Use(nullptr);
            const SDL_Color c = ToSdl(item.color, 1.0f);
            batch_.AddQuad(corners, {c, c, c, c}, {0.0f, 0.0f, 0.0f, 0.0f});
        }
    }
}

void SdlRenderer::DrawShape(const render::DrawList& list, const render::DrawItem& item, const WindowFit& box) {
    const bool sprite = item.kind == render::DrawItem::Kind::Sprite;
    // The region is looked up for any kind, but only sprites bind its page; for other shapes the
    // texture coordinates computed from it have no effect.
    const AtlasRegion& region = atlas_.Sprite(item.sprite);
    batch_.Use(sprite ? atlas_.Page(region.page) : nullptr);
    const SDL_Color c = ToSdl(item.color, 1.0f);
    shapeScratch_.clear();
    for (const render::ShapeVertex& v : list.vertices(item)) {
        const Vec2 p = box.ToWindow(v.position);
        const SDL_FPoint uv{Lerp(region.u0, region.u1, v.uv.x), Lerp(region.v0, region.v1, v.uv.y)};
        shapeScratch_.push_back(SDL_Vertex{{p.x, p.y}, c, uv});
    }
    batch_.AddTriangles(shapeScratch_);
}

void SdlRenderer::DrawSprite(const render::DrawItem& item, const std::array<SDL_FPoint, 4>& corners) {
    const AtlasRegion& region = atlas_.Sprite(item.sprite);
    batch_.Use(atlas_.Page(region.page));
    // Dissolve wipes from the top: the top edge is gone at half, the bottom at the end.
    const float top = Clamp(1.0f - 2.0f * item.dissolve, 0.0f, 1.0f);
    // Dissolve 0.25 gives top 0.5 and bottom 1; at 0.75 the top is 0 and the bottom 0.5.
    const float bottom = Clamp(2.0f - 2.0f * item.dissolve, 0.0f, 1.0f);
    const Color tint = Dissolved(item.color, item.dissolve);
    const SDL_Color t = ToSdl(tint, top), b = ToSdl(tint, bottom);
    // Corners run bottom left, top left, top right, bottom right, hence the colours b, t, t, b.
    batch_.AddQuad(corners, {b, t, t, b}, SubRegion(region, item.uv));
    if (item.hitFlash <= 0.0f) return;
    const AtlasRegion& flash = atlas_.Flash(item.sprite);
    const Color white{1.0f, 1.0f, 1.0f, item.color.a * item.hitFlash};
    const SDL_Color ft = ToSdl(white, top), fb = ToSdl(white, bottom);
    // No second Use: this relies on the silhouette sharing the sprite's page. It takes the same
    // top and bottom fade, so the flash does not bring back parts already wiped out.
    batch_.AddQuad(corners, {fb, ft, ft, fb}, SubRegion(flash, item.uv));
}

SDL_Texture* SdlRenderer::FindCapture(render::CaptureId capture) const {
    const auto it = captures_.find(capture.value);
    return it != captures_.end() ? it->second : nullptr;
}

void SdlRenderer::DrawCapture(const render::DrawItem& item, const std::array<SDL_FPoint, 4>& corners,
                              const WindowFit& box) {
    SDL_Texture* texture = FindCapture(item.capture);
    if (texture == nullptr) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // All-zero corners mean a picture for the whole viewport, handled below; other corners make it
    // an ordinary batched quad.
    if (item.corners != render::Quad{}) {
        // A screen element's picture: the vertex colours tint it.
        batch_.Use(texture);
        // The whole-viewport path leaves its tint on the texture, so it is set back to neutral
        // here.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        const SDL_Color c = ToSdl(item.color, 1.0f);
        batch_.AddQuad(corners, {c, c, c, c}, {0.0f, 0.0f, 1.0f, 1.0f});
        return;
    }
    // SDL_RenderCopy goes past the batch, so earlier quads have to be drawn first or they would
    // cover the picture.
    batch_.Flush();
    SDL_SetTextureColorMod(texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(texture, Byte(item.color.a));
    const SDL_Rect viewport = ToSdlRect(box.Viewport());
    SDL_RenderCopy(window_.renderer(), texture, nullptr, &viewport);
}

// Copies the last submitted world at canvas size, without the screen items. The texture lives
// until ReleaseCapture gets this id or the renderer is destroyed.
render::CaptureId SdlRenderer::CaptureMainCamera() {
    SDL_Renderer* r = window_.renderer();
    SDL_Texture* texture =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, canvasWidth_, canvasHeight_);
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
    // Cleared on failure too, so one request makes one attempt and not one per frame.
    screenshotPath_.clear();
}

}  // namespace eng::sdl
