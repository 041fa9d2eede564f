#pragma once
// How wide characters and lines are, for preferred sizes and wrapping. The
// window backend installs the font's metrics (UiSystem::SetTextMetrics);
// without a font (headless) the fixed-advance metrics stand in: half the font
// size for narrow characters, the full font size for CJK and other full-width
// ones, lines 1.2 font sizes apart.

namespace eng::ui {

class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    // Horizontal advance of `codePoint` at `fontSize`, in canvas units.
    virtual float Advance(char32_t codePoint, float fontSize) const = 0;
    // Distance between baselines at `fontSize`, in canvas units.
    virtual float LineHeight(float fontSize) const = 0;
};

class FixedAdvanceTextMetrics : public ITextMetrics {
public:
    float Advance(char32_t codePoint, float fontSize) const override;
    float LineHeight(float fontSize) const override { return fontSize * 1.2f; }
};

// East Asian wide and full-width characters: CJK ideographs and punctuation,
// kana, Hangul, full-width forms.
bool IsFullWidth(char32_t codePoint);

}  // namespace eng::ui
