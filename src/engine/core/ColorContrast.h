#pragma once
// How readable one colour is on another, by the WCAG 2 measure: relative
// luminance of the linearised sRGB channels, and the ratio of the lighter to
// the darker luminance, each plus 0.05. 1:1 is no contrast, 21:1 black on white;
// body text wants at least 4.5:1.
#include <string>

#include "engine/core/Color.h"

namespace eng {

// 0 (black) to 1 (white); alpha is ignored.
double RelativeLuminance(const Color& c);
// The same for either order of the two colours; alpha is ignored.
double ContrastRatio(const Color& a, const Color& b);
// `top` painted over `below` (straight alpha, source over): what the eye sees
// where a translucent colour lies on another.
Color CompositeOver(const Color& top, const Color& below);
// "#RRGGBB", or "#RRGGBBAA" when not opaque: how art files write colours.
std::string HexColor(const Color& c);

}  // namespace eng
