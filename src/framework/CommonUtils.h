#pragma once
// Helpers shared by the screens: id and number ordering, digit-image texts and
// the size of a full-screen capture.
#include <string>
#include <string_view>

namespace wg::CommonUtils {

// Orders decimal id strings by integer value ("10" after "9"): -1, 0 or 1.
// A numeric id is an optional '-' and one or more ASCII digits; its value is
// compared exactly at any length ("007" equals "7"). Ids that are not numeric
// sort after every numeric id, and among themselves by their text.
int SortId(std::string_view aId, std::string_view bId);

// -1 if a < b, 0 if equal, otherwise 1.
int SortNumber(int a, int b);
int SortNumber(float a, float b);

// One `<sprite name="c">` tag per character (UTF-8 code point) of `str`, so the
// text renderer draws each digit and sign with its number image.
std::string GetSpriteTextStr(std::string_view str);
// As GetSpriteTextStr, with tags ending " tint=1>" so the images take the text colour.
std::string GetSpriteTextStrWithTint(std::string_view str);

struct RenderTextureSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const RenderTextureSize&) const = default;
};

// The size of a full-screen capture scaled to the 720 x 1280 reference: the
// narrower side is fitted and the other rounded up. A screen without area
// (reported while the surface is gone) logs and yields the reference size.
RenderTextureSize GetScreenRenderTextureWidthHeight(int screenWidth, int screenHeight);
// The same for the runtime's device screen.
RenderTextureSize GetScreenRenderTextureWidthHeight();

}  // namespace wg::CommonUtils
