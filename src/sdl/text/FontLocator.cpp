#include "sdl/text/FontLocator.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng::sdl {
namespace {

// Asked of SDL, which on a phone also finds files inside the application package.
bool IsFile(std::string_view path) {
    if (path.empty()) return false;
    SDL_RWops* file = SDL_RWFromFile(std::string(path).c_str(), "rb");
    if (file == nullptr) return false;
    SDL_RWclose(file);
    return true;
}

}  // namespace

std::optional<FontFile> FindGameFont(std::string_view subsetFont, std::string_view systemFont) {
    if (IsFile(subsetFont)) return FontFile{std::string(subsetFont), 0};
    if (IsFile(systemFont)) return FontFile{std::string(systemFont), kSystemCjkFontFace};
    Log::Error("未找到中文字体，请安装 Debian 软件包 fonts-noto-cjk（bash scripts/deps.sh）: {} {}", subsetFont,
               systemFont);
    return std::nullopt;
}

}  // namespace eng::sdl
