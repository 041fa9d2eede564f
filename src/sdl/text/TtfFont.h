#pragma once
// One face of a font file, opened through SDL_ttf, switched between pixel
// sizes and outline widths as glyphs are asked for. Needs no window.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <optional>
#include <string_view>

#include "sdl/text/FontLocator.h"

namespace eng::sdl {

struct TtfGlyphMetrics {
    int minX = 0;
    int advance = 0;
};

class TtfFont {
public:
    // Empty (logged) when the file cannot be opened as a font.
    static std::unique_ptr<TtfFont> Open(const FontFile& file);
    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    bool Provides(char32_t codePoint) const;
    // At the pixel size of the last Use call.
    std::optional<TtfGlyphMetrics> Metrics(char32_t codePoint);
    // Without the outline, which SDL_ttf would add to it twice although the
    // outlined glyph's baseline is only one outline width lower.
    int Ascent() const { return ascent_; }
    int LineSkip() const { return TTF_FontLineSkip(font_); }
    // White glyph with straight alpha; its baseline is Ascent() + outline rows
    // down, the pen -min(0, minX) + outline columns in. Caller frees it.
    SDL_Surface* Render(char32_t codePoint);

    void Use(int pixelSize, int outline);

private:
    explicit TtfFont(TTF_Font* font) : font_(font) {}

    TTF_Font* font_;  // owned
    int pixelSize_ = 0;
    int outline_ = 0;
    int ascent_ = 0;
};

// The subset font, else the system collection's Chinese face: a subset file
// that exists but does not open as a font is passed over like a missing one.
// Empty (logged) when neither opens.
std::unique_ptr<TtfFont> OpenGameFont(std::string_view subsetFont, std::string_view systemFont = kSystemCjkFont);

}  // namespace eng::sdl
