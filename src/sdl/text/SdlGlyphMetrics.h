#pragma once
// The font's own metrics for layout and measuring: advances are read once
// per character at a large pixel size and scaled, so a text measures the same
// at every size and window scale (rasterised glyphs are placed at these pens).
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/text/GlyphMetrics.h"
#include "sdl/text/InlineImages.h"
#include "sdl/text/TtfFont.h"

namespace eng::sdl {

class SdlGlyphMetrics final : public IGlyphMetrics {
public:
    // `images` may be null: inline images then measure as the characters
    // they stand for; otherwise it must outlive the metrics.
    SdlGlyphMetrics(std::shared_ptr<TtfFont> font, const IInlineImages* images);

    float Advance(char32_t codePoint, float fontSize) const override;
    float SpriteAdvance(std::string_view sprite, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    float Baseline(float fontSize) const override;

private:
    std::shared_ptr<TtfFont> font_;  // shared: the UI may keep the metrics past the renderer
    const IInlineImages* images_;
    FixedAdvanceGlyphMetrics fallback_;                     // for characters the font lacks
    float lineSkip_ = 0.0f;                                 // per unit of font size
    float ascent_ = 0.0f;                                   // per unit of font size
    mutable std::unordered_map<char32_t, float> advances_;  // per unit of font size
};

}  // namespace eng::sdl
