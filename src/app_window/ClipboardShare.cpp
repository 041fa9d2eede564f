/*
 * Puts the share text on SDL's clipboard; a failure is only logged, so the caller never learns of
 * it.
 */
#include "app_window/ClipboardShare.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace wg::app {

void ClipboardShare::ShareUrl(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        eng::Log::Warning("分享文本未能复制到剪贴板 {}", SDL_GetError());
        return;
    }
    eng::Log::Info("分享文本已复制到剪贴板");
}

}  // namespace wg::app
