#include "sdl/text/SdlGlyphMetrics.h"

#include <utility>

namespace eng::sdl {
namespace {

// Large enough that rounding to whole pixels does not show in the scaled advances.
constexpr int kMeasureSize = 64;

}  // namespace

SdlGlyphMetrics::SdlGlyphMetrics(std::shared_ptr<TtfFont> font, const IInlineImages* images)
    : font_(std::move(font)), images_(images) {
    font_->Use(kMeasureSize, 0);
    lineSkip_ = static_cast<float>(font_->LineSkip()) / kMeasureSize;
    ascent_ = static_cast<float>(font_->Ascent()) / kMeasureSize;
}

float SdlGlyphMetrics::Advance(char32_t codePoint, float fontSize) const {
    auto it = advances_.find(codePoint);
    if (it == advances_.end()) {
        font_->Use(kMeasureSize, 0);
        const std::optional<TtfGlyphMetrics> m = font_->Provides(codePoint) ? font_->Metrics(codePoint) : std::nullopt;
        // A character the font lacks keeps the room it would take headless.
        const float perUnit = m ? static_cast<float>(m->advance) / kMeasureSize : fallback_.Advance(codePoint, 1.0f);
        it = advances_.emplace(codePoint, perUnit).first;
    }
    return it->second * fontSize;
}

float SdlGlyphMetrics::SpriteAdvance(std::string_view sprite, float fontSize) const {
    if (images_ != nullptr) {
        if (const std::optional<InlineImage> image = images_->Find(sprite)) return InlineImageWidth(*image, fontSize);
    }
    return IGlyphMetrics::SpriteAdvance(sprite, fontSize);
}

float SdlGlyphMetrics::LineHeight(float fontSize) const { return lineSkip_ * fontSize; }

float SdlGlyphMetrics::Baseline(float fontSize) const { return ascent_ * fontSize; }

}  // namespace eng::sdl
