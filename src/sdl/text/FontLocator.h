#pragma once
// Which font file the game draws with: its own subset font when it is there,
// else the full Noto Sans CJK collection of the system (face 2 is Noto Sans
// CJK SC). Neither there: logged with the package to install, and empty.
#include <optional>
#include <string>
#include <string_view>

namespace eng::sdl {

struct FontFile {
    std::string path;
    long faceIndex = 0;
    bool operator==(const FontFile&) const = default;
};

inline constexpr std::string_view kSystemCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
inline constexpr long kSystemCjkFontFace = 2;

std::optional<FontFile> FindGameFont(std::string_view subsetFont, std::string_view systemFont = kSystemCjkFont);

}  // namespace eng::sdl
