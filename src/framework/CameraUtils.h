#pragma once
// Render textures of the full-screen capture size and the main camera's
// picture in them, through the installed renderer. Headless there is no
// renderer: textures come back invalid and the requests do nothing.
#include "engine/render/DrawList.h"

namespace wg::CameraUtils {

// A render texture of CommonUtils::GetScreenRenderTextureWidthHeight().
eng::render::CaptureId CreateScreenRenderTexture();
// Gives the texture back to the renderer; an invalid one is ignored.
void ReleaseRenderTexture(eng::render::CaptureId texture);
// Renders the main camera once into `texture`.
void CameraCapture(eng::render::CaptureId texture);

}  // namespace wg::CameraUtils
