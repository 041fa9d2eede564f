/*
 * Each function fetches the current renderer from the runtime and forwards one request to it. A
 * caller creates a texture, captures into it as often as needed, and releases it itself, since
 * nothing here keeps track of the ids.
 */
#include "framework/CameraUtils.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "framework/CommonUtils.h"

namespace wg::CameraUtils {
namespace {

// Looked up on every call, so no pointer outlives a renderer change.
eng::render::Renderer* InstalledRenderer() { return eng::Runtime::Get().render().renderer(); }

}  // namespace

eng::render::CaptureId CreateScreenRenderTexture() {
    eng::render::Renderer* renderer = InstalledRenderer();
    if (renderer == nullptr) return {};
    const CommonUtils::RenderTextureSize size = CommonUtils::GetScreenRenderTextureWidthHeight();
    return renderer->CreateRenderTexture(size.width, size.height);
}

void ReleaseRenderTexture(eng::render::CaptureId texture) {
    eng::render::Renderer* renderer = InstalledRenderer();
    if (renderer != nullptr && texture.valid()) renderer->ReleaseCapture(texture);
}

void CameraCapture(eng::render::CaptureId texture) {
    eng::render::Renderer* renderer = InstalledRenderer();
    if (renderer != nullptr && texture.valid()) renderer->CaptureMainCameraInto(texture);
}

}  // namespace wg::CameraUtils
