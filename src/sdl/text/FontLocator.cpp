#include "sdl/text/FontLocator.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace eng::sdl {
namespace {

bool IsFile(std::string_view path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<FontFile> FindGameFont(std::string_view subsetFont, std::string_view systemFont) {
    if (IsFile(subsetFont))
        return FontFile{std::string(subsetFont), 0};
    if (IsFile(systemFont))
        return FontFile{std::string(systemFont), kSystemCjkFontFace};
    Log::Error("未找到中文字体，请安装 Debian 软件包 fonts-noto-cjk（bash scripts/deps.sh）: {} {}",
               subsetFont, systemFont);
    return std::nullopt;
}

}  // namespace eng::sdl
