/*
 * Formats spans of seconds as clock texts. Whole first splits the span into a sign and an unsigned
 * magnitude, so the divisions and remainders never meet a negative number.
 */
#include "engine/text/TimeSpanFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace eng {
namespace {

struct WholeSeconds {
    const char* sign = "";
    std::uint64_t magnitude = 0;
};

// NaN reads as zero; spans beyond int64 seconds (far past any clock) saturate.
WholeSeconds Whole(double seconds) {
    if (std::isnan(seconds)) return {};
    constexpr double kLimit = 9.2e18;
    const double cut = std::trunc(std::fabs(seconds));
    WholeSeconds w;
    // Clamped before the cast, because converting a double outside the integer's range is
    // undefined.
    w.magnitude = cut >= kLimit ? static_cast<std::uint64_t>(kLimit) : static_cast<std::uint64_t>(cut);
    // A span cut to zero loses its sign: -0.4 reads "0:00".
    if (seconds < 0.0 && w.magnitude > 0) w.sign = "-";
    return w;
}

}  // namespace

std::string FormatMinutesSeconds(double seconds) {
    const WholeSeconds w = Whole(seconds);
    return fmt::format("{}{}:{:02}", w.sign, w.magnitude / 60, w.magnitude % 60);
}

std::string FormatHoursMinutesSeconds(double seconds) {
    const WholeSeconds w = Whole(seconds);
    // For 3725, 3725 / 60 is 62 and 62 % 60 leaves 2 minutes past the hour.
    return fmt::format("{}{}:{:02}:{:02}", w.sign, w.magnitude / 3600, w.magnitude / 60 % 60, w.magnitude % 60);
}

}  // namespace eng
