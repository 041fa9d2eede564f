/*
 * Computes luminance and contrast, layers colours and writes them as hex. Contrast ignores alpha,
 * so a translucent colour needs CompositeOver first for its transparency to count.
 */
#include "engine/core/ColorContrast.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

double Linear(float channel) {
    const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

double RelativeLuminance(const Color& c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double ContrastRatio(const Color& a, const Color& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color CompositeOver(const Color& top, const Color& below) {
    const float a = top.a + below.a * (1.0f - top.a);
    // Both colours are fully transparent here; returning early keeps mix from dividing by zero.
    if (a <= 0.0f) return Color::Clear();
    // White at alpha 0.5 over opaque black: a is 1 and each channel becomes 0.5.
    const auto mix = [&](float t, float b) { return (t * top.a + b * below.a * (1.0f - top.a)) / a; };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a};
}

std::string HexColor(const Color& c) {
    const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", Byte(c.r), Byte(c.g), Byte(c.b));
    // Opacity is judged after rounding: alpha 0.999 becomes 255 and gets no alpha digits.
    return Byte(c.a) == 255 ? rgb : fmt::format("{}{:02X}", rgb, Byte(c.a));
}

}  // namespace eng
