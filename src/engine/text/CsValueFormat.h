#pragma once
// One value written the way the screens' composite format texts expect:
// general ({0}), D<n> zero-padded integers, F<n> fixed decimals, N<n> fixed
// decimals with thousands separators and P<n> percent. Rounding is half away
// from zero on the value's own significant digits (7 for float, 15 for double),
// so 2.35f with F1 reads "2.4" as the designer wrote it.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// A format argument: an integer, a float, a double or a text. Texts print
// unchanged whatever the specifier says.
class CsArg {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) CsArg(T value) : value_(static_cast<std::int64_t>(value)) {}
    CsArg(float value) : value_(value) {}
    CsArg(double value) : value_(value) {}
    CsArg(std::string_view value) : value_(value) {}
    CsArg(const char* value) : value_(std::string_view(value)) {}
    CsArg(const std::string& value) : value_(std::string_view(value)) {}

    using Value = std::variant<std::int64_t, float, double, std::string_view>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

enum class CsSpecifier { General, Decimal, Fixed, Number, Percent };

struct CsNumberFormat {
    CsSpecifier kind = CsSpecifier::General;
    int precision = -1;  // -1: the specifier's default
};

// "" is General; "D2", "f1", "P", "N0"... Empty for anything else (custom
// patterns, other letters, precision over 99).
std::optional<CsNumberFormat> ParseCsNumberFormat(std::string_view numberFormat);

// Empty when the specifier does not apply to the argument (D on a fraction).
std::optional<std::string> FormatCsValue(const CsArg& arg, const CsNumberFormat& numberFormat);

// One value with a specifier as the screens write it ("F1", "P1", "D2"). A bad
// specifier, or one that does not apply to the value, logs an error and the
// value comes out in the general format, so the number still shows.
std::string CsToString(const CsArg& arg, std::string_view numberFormat);

}  // namespace eng
