#include "engine/math/PortableMath.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace eng::math {

namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr double kTwoPiD = 6.28318530717958647692;
constexpr double kHalfPiD = 1.57079632679489661923;
constexpr double kTwoOverPi = 0.63661977236758134308;
// pi/2 in two parts; the first has few enough bits that k * part is exact
// for every k the reduction meets (|k| < 2^20).
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kLog2E = 1.44269504088896340736;
constexpr double kSqrt2 = 1.41421356237309504880;
// Beyond this the plain reduction loses its exactness.
constexpr double kLargeAngle = 1.0e5;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Round to the nearest whole number, halves away from zero; |v| < 2^52.
double RoundD(double v) {
    const auto whole = static_cast<double>(static_cast<std::int64_t>(v < 0.0 ? v - 0.5 : v + 0.5));
    return whole;
}

// p(x) = c[0] x^(N-1) + ... + c[N-1], highest power first.
template <std::size_t N>
double Horner(double x, const double (&c)[N]) {
    double p = c[0];
    for (std::size_t i = 1; i < N; ++i) p = p * x + c[i];
    return p;
}

// Taylor series on |r| <= pi/4: the first dropped term is below 1e-16.
constexpr double kSinTerms[] = {1.0 / 1307674368000.0, 1.0 / 6227020800.0, 1.0 / 39916800.0, 1.0 / 362880.0,
                                1.0 / 5040.0,          1.0 / 120.0,        1.0 / 6.0};
constexpr double kCosTerms[] = {1.0 / 20922789888000.0, 1.0 / 87178291200.0, 1.0 / 479001600.0, 1.0 / 3628800.0,
                                1.0 / 40320.0,          1.0 / 720.0,         1.0 / 24.0,        0.5};
// Odd reciprocals 1/21 ... 1/3, shared by the atan and log series.
constexpr double kOddTerms[] = {1.0 / 21.0, 1.0 / 19.0, 1.0 / 17.0, 1.0 / 15.0, 1.0 / 13.0,
                                1.0 / 11.0, 1.0 / 9.0,  1.0 / 7.0,  1.0 / 5.0,  1.0 / 3.0};
// 1/13! ... 1/2!, 1, 1: e^r's Taylor series.
constexpr double kExpTerms[] = {1.0 / 6227020800.0,
                                1.0 / 479001600.0,
                                1.0 / 39916800.0,
                                1.0 / 3628800.0,
                                1.0 / 362880.0,
                                1.0 / 40320.0,
                                1.0 / 5040.0,
                                1.0 / 720.0,
                                1.0 / 120.0,
                                1.0 / 24.0,
                                1.0 / 6.0,
                                0.5,
                                1.0,
                                1.0};

double SinPoly(double r) {
    const double r2 = r * r;
    return r - r * r2 * Horner(-r2, kSinTerms);
}

double CosPoly(double r) {
    const double r2 = r * r;
    return 1.0 - r2 * Horner(-r2, kCosTerms);
}

// A finite angle as r in [-pi/4, pi/4] plus whole quarter turns.
struct Reduced {
    double r;
    unsigned quarter;
};

Reduced Reduce(double x) {
    if (x > kLargeAngle || x < -kLargeAngle) x = std::fmod(x, kTwoPiD);
    const double k = RoundD(x * kTwoOverPi);
    const double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
    return {r, static_cast<unsigned>(static_cast<std::int64_t>(k) & 3)};
}

// sin of the reduced angle shifted by `quarters` quarter turns (1: cos).
double SinOfReduced(Reduced a, unsigned quarters) {
    switch ((a.quarter + quarters) & 3u) {
        case 0: return SinPoly(a.r);
        case 1: return CosPoly(a.r);
        case 2: return -SinPoly(a.r);
        default: return -CosPoly(a.r);
    }
}

// atan on [0, 1]: two half-angle steps bring the argument under tan(pi/16),
// where the series' first dropped term is below 1e-17.
double AtanUnit(double t) {
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double t2 = t * t;
    const double p = Horner(-t2, kOddTerms);
    return 4.0 * (t - t * t2 * p);
}

// e^x in double for |x| <= 104 (every float result).
double ExpD(double x) {
    const double k = RoundD(x * kLog2E);
    const double r = (x - k * kLn2High) - k * kLn2Low;  // |r| <= 0.35
    const double p = Horner(r, kExpTerms);
    const auto exponent = static_cast<std::uint64_t>(static_cast<std::int64_t>(k) + 1023);
    return p * std::bit_cast<double>(exponent << 52);
}

// Natural log of a positive, finite, normal double.
double LogD(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    double e = static_cast<double>(static_cast<std::int64_t>((bits >> 52) & 0x7FF) - 1023);
    double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    if (m > kSqrt2) {
        m = m * 0.5;
        e = e + 1.0;
    }
    // log m = 2 atanh(s) with |s| <= 0.172.
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    const double p = Horner(s2, kOddTerms);
    return e * kLn2 + 2.0 * (s + s * s2 * p);
}

// Double to float, saturating to infinity rather than leaving the range.
float ToFloat(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax) return kInfinity;
    if (v < -kMax) return -kInfinity;
    return static_cast<float>(v);
}

bool IsWhole(float v) { return Floor(v) == v; }

}  // namespace

float Sin(float radians) {
    if (!std::isfinite(radians)) return kNaN;
    if (radians == 0.0f) return radians;  // keeps the sign of zero
    return static_cast<float>(SinOfReduced(Reduce(radians), 0));
}

float Cos(float radians) {
    if (!std::isfinite(radians)) return kNaN;
    return static_cast<float>(SinOfReduced(Reduce(radians), 1));
}

SineCosine SinCos(float radians) {
    if (!std::isfinite(radians)) return {kNaN, kNaN};
    const Reduced a = Reduce(radians);
    return {radians == 0.0f ? radians : static_cast<float>(SinOfReduced(a, 0)), static_cast<float>(SinOfReduced(a, 1))};
}

float Atan(float x) { return Atan2(x, 1.0f); }

float Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    const bool left = std::signbit(x);
    const bool down = std::signbit(y);
    if (y == 0.0f && x == 0.0f) return left ? (down ? -kPi : kPi) : y;
    const double ax = std::fabs(static_cast<double>(x));
    const double ay = std::fabs(static_cast<double>(y));
    double angle;
    if (std::isinf(ax) && std::isinf(ay)) {
        angle = kPiD / 4.0;
    } else if (ay > ax) {
        angle = kHalfPiD - AtanUnit(ax / ay);
    } else {
        angle = AtanUnit(ay / ax);
    }
    if (left) angle = kPiD - angle;
    return static_cast<float>(down ? -angle : angle);
}

float Exp(float x) {
    if (std::isnan(x)) return x;
    if (x > 89.0f) return kInfinity;
    if (x < -104.0f) return 0.0f;
    return ToFloat(ExpD(x));
}

float Log(float x) {
    if (std::isnan(x) || x < 0.0f) return kNaN;
    if (x == 0.0f) return -kInfinity;
    if (std::isinf(x)) return x;
    return static_cast<float>(LogD(x));
}

float Pow(float base, float exponent) {
    if (exponent == 0.0f || base == 1.0f) return 1.0f;
    if (std::isnan(base) || std::isnan(exponent)) return kNaN;
    double sign = 1.0;
    if (base < 0.0f) {
        if (!IsWhole(exponent)) return kNaN;
        // Whole floats beyond 2^24 are even.
        const bool odd = std::fabs(exponent) < 16777216.0f && static_cast<std::int64_t>(exponent) % 2 != 0;
        sign = odd ? -1.0 : 1.0;
        base = -base;
    }
    if (base == 0.0f) return exponent > 0.0f ? 0.0f : kInfinity;
    if (std::isinf(base)) return exponent > 0.0f ? ToFloat(sign * kInfinity) : 0.0f;
    if (std::isinf(exponent)) {
        if (base > 1.0f) return exponent > 0.0f ? kInfinity : 0.0f;
        return exponent > 0.0f ? 0.0f : kInfinity;
    }
    const double power = static_cast<double>(exponent) * LogD(base);
    // Past these the float result is infinite or zero, and ExpD's scale
    // would leave the double range.
    if (power > 89.0) return ToFloat(sign * kInfinity);
    if (power < -104.0) return 0.0f;
    return ToFloat(sign * ExpD(power));
}

float Sqrt(float x) { return std::sqrt(x); }

float Floor(float x) {
    // From 2^23 on every float is whole (and NaN and infinity stay).
    if (!(std::fabs(x) < 8388608.0f)) return x;
    const auto whole = static_cast<float>(static_cast<std::int32_t>(x));
    return whole > x ? whole - 1.0f : whole;
}

float Ceil(float x) {
    if (!(std::fabs(x) < 8388608.0f)) return x;
    const auto whole = static_cast<float>(static_cast<std::int32_t>(x));
    return whole < x ? whole + 1.0f : whole;
}

float Fmod(float x, float y) { return std::fmod(x, y); }

}  // namespace eng::math
