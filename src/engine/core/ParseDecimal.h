#pragma once
// Decimal text to floating point, the same on every compiler and standard
// library: libc++ has no floating-point std::from_chars, and strtod follows the
// locale. Correctly rounded (to nearest, ties to even), so "0.1" is the same
// double everywhere.
#include <optional>
#include <string_view>

namespace eng {

// Accepts the whole text and only a plain decimal: an optional '-', digits with
// an optional '.', at least one digit, an optional exponent ("e-3", "E+12").
// Refuses anything else ("+1", " 1", "1x", "0x10", "inf", "nan", "1e") and a
// magnitude the type cannot hold ("1e400"); a value too small to hold reads
// as a zero of its sign.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace eng
