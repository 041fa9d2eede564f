#include "engine/core/ParseDecimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

// Exact decimal arithmetic on the digits, shifting by powers of two until the
// binary mantissa can be read off and rounded once (the "simple decimal
// conversion"). Texts of few digits and small exponents take an exact
// floating-point product instead.

namespace eng {
namespace {

// More significant digits than the exact halfway point between two
// neighbouring doubles ever has (767), so rounding sees every digit that
// matters; a non-zero digit past them only marks the text as above halfway.
constexpr int kMaxDigits = 800;
// Exponent digits past this value cannot change the outcome: the value is
// already far out of range either way.
constexpr std::int64_t kMaxExponentValue = 100000;
// The largest shift that keeps a digit shifted left, plus carries, in 64 bits.
constexpr int kMaxShift = 60;

struct BinaryFormat {
    int mantissaBits;
    int exponentBits;
    int bias;
};

template <class T>
struct Traits;

template <>
struct Traits<double> {
    using Bits = std::uint64_t;
    static constexpr BinaryFormat format{52, 11, -1023};
    static constexpr int exactDigits = 15;  // every 15-digit integer is a double
    static constexpr int exactPowers = 22;  // 1e22 is the largest power of ten that is a double
};

template <>
struct Traits<float> {
    using Bits = std::uint32_t;
    static constexpr BinaryFormat format{23, 8, -127};
    static constexpr int exactDigits = 7;
    static constexpr int exactPowers = 10;
};

template <class T>
constexpr auto kExactPowersOfTen = [] {
    std::array<T, Traits<T>::exactPowers + 1> powers{};
    T power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The value 0.d[0] d[1] ... d[count - 1] × 10^point; digits are 0-9.
struct Decimal {
    std::array<std::uint8_t, kMaxDigits> d{};
    int count = 0;
    int point = 0;
    bool negative = false;
    bool truncated = false;  // non-zero digits beyond kMaxDigits were dropped

    void Trim() {
        while (count > 0 && d[count - 1] == 0) --count;
        if (count == 0) point = 0;
    }

    // Multiplies by 2^k, 0 <= k <= kMaxShift.
    void ShiftLeft(int k) {
        // Digits come out least significant first, so they are built from the back.
        std::array<std::uint8_t, kMaxDigits + 20> out;
        int w = static_cast<int>(out.size());
        std::uint64_t n = 0;
        for (int r = count - 1; r >= 0; --r) {
            n += std::uint64_t{d[r]} << k;
            out[--w] = static_cast<std::uint8_t>(n % 10);
            n /= 10;
        }
        for (; n > 0; n /= 10) out[--w] = static_cast<std::uint8_t>(n % 10);
        const int produced = static_cast<int>(out.size()) - w;
        point += produced - count;
        count = std::min(produced, kMaxDigits);
        std::copy_n(out.begin() + w, count, d.begin());
        if (std::any_of(out.begin() + w + count, out.end(), [](std::uint8_t digit) { return digit != 0; }))
            truncated = true;
        Trim();
    }

    // Divides by 2^k, 0 <= k <= kMaxShift.
    void ShiftRight(int k) {
        int r = 0;
        int w = 0;
        std::uint64_t n = 0;
        // Read just enough leading digits to give a first non-zero quotient digit.
        for (; (n >> k) == 0; ++r) {
            if (r >= count) {
                if (n == 0) {
                    count = 0;
                    point = 0;
                    return;
                }
                while ((n >> k) == 0) {
                    n *= 10;
                    ++r;
                }
                break;
            }
            n = n * 10 + d[r];
        }
        point -= r - 1;
        const std::uint64_t mask = (std::uint64_t{1} << k) - 1;
        for (; r < count; ++r) {
            d[w++] = static_cast<std::uint8_t>(n >> k);
            n = (n & mask) * 10 + d[r];
        }
        for (; n > 0; n = (n & mask) * 10) {
            const auto digit = static_cast<std::uint8_t>(n >> k);
            if (w < kMaxDigits)
                d[w++] = digit;
            else if (digit > 0)
                truncated = true;
        }
        count = w;
        Trim();
    }

    // Multiplies by 2^k (k may be negative).
    void Shift(int k) {
        if (count == 0) return;
        for (; k > kMaxShift; k -= kMaxShift) ShiftLeft(kMaxShift);
        for (; k < -kMaxShift; k += kMaxShift) ShiftRight(kMaxShift);
        if (k > 0) ShiftLeft(k);
        if (k < 0) ShiftRight(-k);
    }

    // Whether the digits from `digits` on round the integer before them up:
    // above half, or exactly half with an odd last kept digit.
    bool RoundsUpAt(int digits) const {
        if (digits < 0 || digits >= count) return false;
        if (d[digits] == 5 && digits + 1 == count) return truncated || (digits > 0 && d[digits - 1] % 2 == 1);
        return d[digits] >= 5;
    }

    // The integer part, rounded to nearest (ties to even). Called with at most 20 integer digits.
    std::uint64_t RoundedInteger() const {
        std::uint64_t n = 0;
        int i = 0;
        for (; i < point && i < count; ++i) n = n * 10 + d[i];
        for (; i < point; ++i) n *= 10;
        return RoundsUpAt(point) ? n + 1 : n;
    }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the grammar of ParseDouble; false for anything else.
bool Read(std::string_view s, Decimal& a) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        a.negative = true;
        ++i;
    }
    bool sawDot = false;
    bool sawDigits = false;
    std::int64_t significant = 0;  // digits after the leading zeros, dropped ones included
    std::int64_t point = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.') {
            if (sawDot) return false;
            sawDot = true;
            point = significant;
            continue;
        }
        if (!IsDigit(c)) break;
        sawDigits = true;
        if (c == '0' && significant == 0) {
            --point;  // a leading zero after the point
            continue;
        }
        ++significant;
        if (a.count < kMaxDigits)
            a.d[a.count++] = static_cast<std::uint8_t>(c - '0');
        else if (c != '0')
            a.truncated = true;
    }
    if (!sawDigits) return false;
    if (!sawDot) point = significant;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        if (i >= s.size() || !IsDigit(s[i])) return false;
        std::int64_t exponent = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            if (exponent < kMaxExponentValue) exponent = exponent * 10 + (s[i] - '0');
        }
        point += negativeExponent ? -exponent : exponent;
    }
    if (i != s.size()) return false;
    const std::int64_t pointLimit = 2 * kMaxExponentValue;
    a.point = static_cast<int>(std::clamp(point, -pointLimit, pointLimit));
    a.Trim();
    return true;
}

// Both operands exact, so the one IEEE multiplication or division rounds correctly.
template <class T>
std::optional<T> ExactProduct(const Decimal& a) {
    using Tr = Traits<T>;
    const int exponent = a.point - a.count;
    if (a.count > Tr::exactDigits || exponent < -Tr::exactPowers || exponent > Tr::exactPowers) return std::nullopt;
    std::uint64_t mantissa = 0;
    for (int i = 0; i < a.count; ++i) mantissa = mantissa * 10 + a.d[i];
    T value = static_cast<T>(mantissa);
    value = exponent >= 0 ? value * kExactPowersOfTen<T>[exponent] : value / kExactPowersOfTen<T>[-exponent];
    return a.negative ? -value : value;
}

// A shift by 2^n that moves `point` towards 0 without overshooting it (at 0,
// one more doubling).
int ShiftFor(int point) {
    static constexpr std::array<int, 9> kShifts{1, 3, 6, 9, 13, 16, 19, 23, 26};
    return point < static_cast<int>(kShifts.size()) ? kShifts[point] : 27;
}

template <class T>
std::optional<T> Convert(Decimal& a) {
    if (auto exact = ExactProduct<T>(a)) return exact;

    constexpr BinaryFormat f = Traits<T>::format;
    constexpr int kInfiniteExponent = (1 << f.exponentBits) - 1;
    std::uint64_t mantissa = 0;
    int exponent = f.bias;
    // Beyond any double, either way; the loops below would only take longer.
    if (a.point > 310) return std::nullopt;
    if (a.count > 0 && a.point >= -330) {
        exponent = 0;
        while (a.point > 0) {
            const int n = ShiftFor(a.point);
            a.Shift(-n);
            exponent += n;
        }
        while (a.point < 0 || (a.point == 0 && a.d[0] < 5)) {
            const int n = ShiftFor(-a.point);
            a.Shift(n);
            exponent -= n;
        }
        --exponent;  // now in [0.5, 1); the binary format counts from [1, 2)
        if (exponent < f.bias + 1) {
            // Subnormal: fewer mantissa bits, at the smallest exponent.
            const int n = f.bias + 1 - exponent;
            a.Shift(-n);
            exponent += n;
        }
        if (exponent - f.bias >= kInfiniteExponent) return std::nullopt;
        a.Shift(1 + f.mantissaBits);
        mantissa = a.RoundedInteger();
        if (mantissa == (std::uint64_t{2} << f.mantissaBits)) {
            // Rounding carried into a new bit.
            mantissa >>= 1;
            ++exponent;
            if (exponent - f.bias >= kInfiniteExponent) return std::nullopt;
        }
        if ((mantissa & (std::uint64_t{1} << f.mantissaBits)) == 0) exponent = f.bias;
    }
    std::uint64_t bits = mantissa & ((std::uint64_t{1} << f.mantissaBits) - 1);
    bits |= static_cast<std::uint64_t>((exponent - f.bias) & kInfiniteExponent) << f.mantissaBits;
    if (a.negative) bits |= std::uint64_t{1} << (f.mantissaBits + f.exponentBits);
    return std::bit_cast<T>(static_cast<typename Traits<T>::Bits>(bits));
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    Decimal a;
    if (!Read(text, a)) return std::nullopt;
    return Convert<T>(a);
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace eng
