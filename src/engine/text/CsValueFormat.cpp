/*
 * Writes one number or text according to a parsed specifier. The fixed, grouped and percent forms
 * share one path: the value becomes a string of decimal digits with a point position, is rounded
 * as text, and is then split and decorated. Working on decimal digits avoids the binary error that
 * would tip a half the wrong way. The general and zero-padded forms go straight to fmt. An empty
 * result means that the specifier does not fit the value, and CsToString answers it with a log
 * entry and the general form.
 */
#include "engine/text/CsValueFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Decimals of F, N and P when the pattern gives none.
constexpr int kDefaultDecimals = 2;

// A magnitude as significant digits: value = 0.digits x 10^pointPos.
struct Digits {
    bool negative = false;
    std::string digits;
    // May be zero or negative: 12.5 is "125" with 2, and 0.05 is "5" with -1.
    int pointPos = 0;
};

// Negates in unsigned arithmetic, because the lowest int64 has no positive counterpart and
// negating it as signed would overflow.
std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
}

Digits IntegerDigits(std::int64_t v) {
    Digits d{v < 0, fmt::format("{}", Magnitude(v)), 0};
    d.pointPos = static_cast<int>(d.digits.size());
    return d;
}

// Needs at least 2 significant digits, since the text is cut on the assumption that a point
// follows the first digit. 2.35f is slightly below 2.35 in binary, but 7 digits give
// "2.350000e+00", hence "2350000" with pointPos 1.
Digits FractionDigits(double v, int significant) {
    // "d.ddddde+XX": exactly `significant` digits, correctly rounded. Written
    // on the stack: a text formatted every second should not allocate.
    fmt::memory_buffer buffer;
    fmt::format_to(std::back_inserter(buffer), "{:.{}e}", std::fabs(v), significant - 1);
    const std::string_view e(buffer.data(), buffer.size());
    const std::size_t ePos = e.find('e');
    Digits d{std::signbit(v), std::string(e.substr(0, 1)), 0};
    d.digits += e.substr(2, ePos - 2);
    std::string_view exponent = e.substr(ePos + 1);
    // from_chars accepts a minus but no plus, and would leave power at 0.
    if (exponent.front() == '+') exponent.remove_prefix(1);
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    // Scientific notation has one digit before the point and Digits has none, hence the 1.
    d.pointPos = power + 1;
    return d;
}

// The digits of round(|value| x 10^decimals), half away from zero.
std::string ScaledRounded(const Digits& d, int decimals) {
    // How many leading digits survive. For "2350000" with pointPos 1 and one decimal it is 2: "23"
    // is kept and the following 5 rounds it up to "24", which is later split into 2.4.
    const int integerDigits = d.pointPos + decimals;
    const int count = static_cast<int>(d.digits.size());
    // Below zero the scaled value is under 0.1 and cannot round up. At exactly zero it still can:
    // 0.05 with one decimal keeps no digit, sees the 5 and becomes "1".
    if (integerDigits < 0) return "0";
    if (integerDigits >= count) return d.digits + std::string(integerDigits - count, '0');
    std::string kept = d.digits.substr(0, static_cast<std::size_t>(integerDigits));
    if (d.digits[static_cast<std::size_t>(integerDigits)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        // Carries through trailing nines: 9.96 with one decimal keeps "99", turns it into "00" and
        // gets a leading 1, so "100" stands for 10.0.
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) {
            kept[static_cast<std::size_t>(i)] = '0';
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    return kept.empty() ? "0" : kept;
}

// Expects bare digits without a sign. A comma goes wherever the digits left are a multiple of
// three, so 1234567 becomes 1,234,567.
std::string GroupThousands(std::string_view integer) {
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

std::string FixedText(Digits d, const CsNumberFormat& numberFormat) {
    const int decimals = numberFormat.precision < 0 ? kDefaultDecimals : numberFormat.precision;
    // Multiplies by 100 by moving the point, which adds no rounding error: 0.256 with one decimal
    // ends as 25.6%.
    if (numberFormat.kind == CsSpecifier::Percent) d.pointPos += 2;
    std::string scaled = ScaledRounded(d, decimals);
    // Leading zeros go first, so that a value rounded to zero is left empty whatever number of
    // zeros it had.
    scaled.erase(0, std::min(scaled.find_first_not_of('0'), scaled.size()));
    const bool isZero = scaled.empty();
    // Pads so that at least one digit stands before the point: 0.05 with two decimals is "5" here,
    // becomes "005" and splits into 0.05.
    if (scaled.size() < static_cast<std::size_t>(decimals) + 1) {
        scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');
    }
    const std::size_t split = scaled.size() - static_cast<std::size_t>(decimals);
    const std::string_view integer = std::string_view(scaled).substr(0, split);
    // A value that rounds to zero shows no sign.
    std::string out = d.negative && !isZero ? "-" : "";
    out += numberFormat.kind == CsSpecifier::Number ? GroupThousands(integer) : std::string(integer);
    if (decimals > 0) out += "." + scaled.substr(split);
    if (numberFormat.kind == CsSpecifier::Percent) out += '%';
    return out;
}

std::string NonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

std::optional<std::string> FormatInteger(std::int64_t v, const CsNumberFormat& numberFormat) {
    switch (numberFormat.kind) {
        case CsSpecifier::General: return fmt::format("{}", v);
        case CsSpecifier::Decimal: {
            // The sign does not count towards the minimum digit count: -5 as D2 is "-05".
            const std::string digits = fmt::format("{:0{}}", Magnitude(v), std::max(numberFormat.precision, 1));
            return v < 0 ? "-" + digits : digits;
        }
        default: return FixedText(IntegerDigits(v), numberFormat);
    }
}

std::optional<std::string> FormatFraction(double v, int significant, const CsNumberFormat& numberFormat) {
    // Tested before the finite check, so NaN and infinities are refused for D too.
    if (numberFormat.kind == CsSpecifier::Decimal) return std::nullopt;
    if (!std::isfinite(v)) return NonFiniteText(v);
    // A float arrives widened to double; limiting it to 7 digits hides the widening noise, so 0.1f
    // reads 0.1.
    if (numberFormat.kind == CsSpecifier::General) return fmt::format("{:.{}G}", v, significant);
    return FixedText(FractionDigits(v, significant), numberFormat);
}

}  // namespace

std::optional<CsNumberFormat> ParseCsNumberFormat(std::string_view numberFormat) {
    if (numberFormat.empty()) return CsNumberFormat{};
    CsNumberFormat parsed;
    switch (numberFormat.front()) {
        case 'D':
        case 'd': parsed.kind = CsSpecifier::Decimal; break;
        case 'F':
        case 'f': parsed.kind = CsSpecifier::Fixed; break;
        case 'N':
        case 'n': parsed.kind = CsSpecifier::Number; break;
        case 'P':
        case 'p': parsed.kind = CsSpecifier::Percent; break;
        default: return std::nullopt;
    }
    const std::string_view digits = numberFormat.substr(1);
    if (digits.size() > 2) return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        // Precision starts at -1 and is lifted to 0 before the first digit: "D12" goes from -1 to
        // 1 to 12. Without digits it stays -1, which leaves the default to the formatter.
        parsed.precision = std::max(parsed.precision, 0) * 10 + (c - '0');
    }
    return parsed;
}

std::optional<std::string> FormatCsValue(const CsArg& arg, const CsNumberFormat& numberFormat) {
    return std::visit(
        [&](const auto& v) -> std::optional<std::string> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string_view>) {
                return std::string(v);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return FormatInteger(v, numberFormat);
            } else if constexpr (std::is_same_v<T, float>) {
                return FormatFraction(v, 7, numberFormat);
            } else {
                return FormatFraction(v, 15, numberFormat);
            }
        },
        arg.value());
}

std::string CsToString(const CsArg& arg, std::string_view numberFormat) {
    if (const std::optional<CsNumberFormat> parsed = ParseCsNumberFormat(numberFormat)) {
        if (std::optional<std::string> text = FormatCsValue(arg, *parsed)) return std::move(*text);
    }
    Log::Error("格式说明符无效或不适用: {}", numberFormat);
    // General applies to every kind of argument, so this result is never empty and can be
    // dereferenced.
    return *FormatCsValue(arg, CsNumberFormat{});
}

}  // namespace eng
