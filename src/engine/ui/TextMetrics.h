#pragma once
// How wide characters and lines are, for preferred sizes and wrapping. The
// window backend installs the font's metrics; without a font (headless) the
// fixed-advance metrics stand in: half the font size for narrow characters, the
// full font size for CJK and other full-width ones, lines 1.2 font sizes apart.
#include <memory>
#include <string_view>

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

// The metrics texts measure with: the installed ones, else the fixed advance.
const ITextMetrics& CurrentTextMetrics();
// Installs the font's metrics; nullptr goes back to the fixed advance.
void SetTextMetrics(std::shared_ptr<const ITextMetrics> metrics);

}  // namespace eng::ui
