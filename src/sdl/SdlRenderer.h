#pragma once
// Draws the engine's draw list with SDL_Renderer: the world into a canvas
// texture of the window's canvas size (which captures copy), the canvas
// scaled over the whole window, then the screen-space items at window resolution. Sprites
// are batched per atlas page through SDL_RenderGeometry.
//
// The two monster looks use what the fixed pipeline offers. Hit flash: a
// colour multiply cannot brighten towards white, so each sprite has a white
// silhouette beside it on the same page, drawn over the sprite at the flash
// strength (one more quad, same batch). Dissolve: the vertex colours wipe the
// sprite out from the top down and darken it towards embers — one quad, no
// shader, no alpha test, which SDL_Renderer does not have.
//
// Texts are drawn with the game font when one opens (SdlScreenText); the UI
// measures with the same font through textMetrics().
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "sdl/GeometryBatch.h"
#include "sdl/SdlAtlas.h"
#include "sdl/SdlScreenText.h"
#include "sdl/SdlWindow.h"
#include "sdl/WindowFit.h"

namespace eng::sdl {

class SdlRenderer final : public render::Renderer {
public:
    // `subsetFont`: the game's font file (see SdlText::Create for the fall-back).
    SdlRenderer(SdlWindow& window, const render::SpriteCatalogue& catalogue, std::string_view subsetFont = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Submit(const render::DrawList& list, Color clearColor) override;
    render::CaptureId CaptureMainCamera() override;
    void ReleaseCapture(render::CaptureId capture) override;
    // In SdlRenderTextures.cpp.
    render::CaptureId CreateRenderTexture(int width, int height) override;
    void CaptureMainCameraInto(render::CaptureId texture) override;
    void DrawSpriteInto(render::CaptureId texture, render::SpriteId sprite) override;

    // After SDL_RENDER_TARGETS_RESET or SDL_RENDER_DEVICE_RESET: every texture
    // is made again (capture contents are lost).
    void RebuildTextures();

    // The next submitted frame is also written to `path` as a PNG of the
    // window's pixels; then `screenshotResult()` tells whether that worked.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    std::optional<bool> screenshotResult() const { return screenshotResult_; }
    std::size_t lastDrawCalls() const { return lastDrawCalls_; }
    // The font's metrics for the UI's layout; null when no font opened.
    std::shared_ptr<const IGlyphMetrics> textMetrics() const { return text_.metrics(); }

private:
    // (Re)makes the canvas texture when the window's canvas size changed.
    void MakeCanvas(int width, int height);
    void DrawItems(const render::DrawList& list, bool world, const WindowFit& box);
    void DrawSprite(const render::DrawItem& item, const std::array<SDL_FPoint, 4>& corners);
    void DrawShape(const render::DrawList& list, const render::DrawItem& item, const WindowFit& box);
    void DrawCapture(const render::DrawItem& item, const std::array<SDL_FPoint, 4>& corners, const WindowFit& box);
    SDL_Texture* FindCapture(render::CaptureId capture) const;
    void WriteScreenshot();

    SdlWindow& window_;
    const render::SpriteCatalogue& catalogue_;
    SdlAtlas atlas_;
    SdlScreenText text_;
    GeometryBatch batch_;
    std::vector<SDL_Vertex> shapeScratch_;
    SDL_Texture* canvas_ = nullptr;  // owned: the world as the main camera sees it
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    std::map<std::uint32_t, SDL_Texture*> captures_;  // owned: captures and render textures
    std::uint32_t nextCapture_ = 1;
    std::string screenshotPath_;
    std::optional<bool> screenshotResult_;
    std::size_t lastDrawCalls_ = 0;
};

}  // namespace eng::sdl
