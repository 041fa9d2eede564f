#include "sdl/text/TtfFont.h"

#include "engine/core/Log.h"

namespace eng::sdl {
namespace {

// The size a font is opened at; Use switches it before any glyph is read.
constexpr int kOpenSize = 32;

}  // namespace

std::unique_ptr<TtfFont> TtfFont::Open(const FontFile& file) {
    // SDL_ttf counts its initialisations; each font holds one.
    if (TTF_Init() != 0) {
        Log::Error("字体库初始化失败: {}", TTF_GetError());
        return nullptr;
    }
    // Through SDL's file access, which on a phone opens a relative path inside
    // the application package; the font owns and closes the stream.
    SDL_RWops* stream = SDL_RWFromFile(file.path.c_str(), "rb");
    TTF_Font* font = stream != nullptr ? TTF_OpenFontIndexRW(stream, 1, kOpenSize, file.faceIndex) : nullptr;
    if (font == nullptr) {
        Log::Error("字体文件无法打开: {} {}", file.path, TTF_GetError());
        TTF_Quit();
        return nullptr;
    }
    std::unique_ptr<TtfFont> opened(new TtfFont(font));
    opened->pixelSize_ = kOpenSize;
    opened->ascent_ = TTF_FontAscent(font);
    return opened;
}

std::unique_ptr<TtfFont> OpenGameFont(std::string_view subsetFont, std::string_view systemFont) {
    const std::optional<FontFile> found = FindGameFont(subsetFont, systemFont);
    if (!found) return nullptr;
    if (auto font = TtfFont::Open(*found)) return font;
    if (found->path != subsetFont) return nullptr;
    const std::optional<FontFile> system = FindGameFont({}, systemFont);
    return system ? TtfFont::Open(*system) : nullptr;
}

TtfFont::~TtfFont() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

bool TtfFont::Provides(char32_t codePoint) const { return TTF_GlyphIsProvided32(font_, codePoint) != 0; }

std::optional<TtfGlyphMetrics> TtfFont::Metrics(char32_t codePoint) {
    TtfGlyphMetrics m;
    int maxX = 0, minY = 0, maxY = 0;
    if (TTF_GlyphMetrics32(font_, codePoint, &m.minX, &maxX, &minY, &maxY, &m.advance) != 0) return std::nullopt;
    return m;
}

SDL_Surface* TtfFont::Render(char32_t codePoint) {
    return TTF_RenderGlyph32_Blended(font_, codePoint, SDL_Color{255, 255, 255, 255});
}

void TtfFont::Use(int pixelSize, int outline) {
    if (pixelSize != pixelSize_) {
        if (outline_ != 0) {
            TTF_SetFontOutline(font_, 0);
            outline_ = 0;
        }
        TTF_SetFontSize(font_, pixelSize);
        pixelSize_ = pixelSize;
        ascent_ = TTF_FontAscent(font_);
    }
    if (outline != outline_) {
        TTF_SetFontOutline(font_, outline);
        outline_ = outline;
    }
}

}  // namespace eng::sdl
