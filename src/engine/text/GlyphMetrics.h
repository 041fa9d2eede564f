#pragma once
// How wide characters and inline images are and how lines stack, in the
// caller's units at a font size. The window backend measures with the font;
// without one (headless) the fixed-advance metrics stand in: half the font
// size for narrow characters, the full font size for CJK and other full-width
// ones, lines 1.2 font sizes apart with the baseline at 0.88 of a line below
// its top (about where the font puts it).
#include <string_view>

namespace eng {

class IGlyphMetrics {
public:
    virtual ~IGlyphMetrics() = default;
    // Horizontal advance of `codePoint`.
    virtual float Advance(char32_t codePoint, float fontSize) const = 0;
    // Distance between baselines.
    virtual float LineHeight(float fontSize) const = 0;
    // Horizontal advance of the inline image `sprite`; by default as wide as
    // the character the image stands for (digit images for digits).
    virtual float SpriteAdvance(std::string_view sprite, float fontSize) const;
    // Distance from the top of a line down to its baseline.
    virtual float Baseline(float fontSize) const { return LineHeight(fontSize) * 0.88f; }
};

class FixedAdvanceGlyphMetrics : public IGlyphMetrics {
public:
    float Advance(char32_t codePoint, float fontSize) const override;
    float LineHeight(float fontSize) const override { return fontSize * 1.2f; }
};

// East Asian wide and full-width characters: CJK ideographs and punctuation,
// kana, Hangul, full-width forms.
bool IsFullWidth(char32_t codePoint);

}  // namespace eng
