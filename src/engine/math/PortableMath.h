#pragma once
// Maths that gives the same bits on every CPU and C library, so a battle
// replays identically on a phone's arm64 CPU and on a desktop. The functions
// work in double with only + - * / and sqrt (which IEEE 754 rounds exactly)
// and round once to float; with -ffp-contract=off nothing is fused.
//
// Accuracy against the true value (tested against the C library):
//   Sin, Cos        within 1 float ulp for |x| <= 1e5 rad; larger arguments
//                   are reduced by an exact fmod by 2*pi in double, still
//                   deterministic but with an absolute error growing with |x|
//   Atan2, Atan     within 1 float ulp
//   Exp, Log, Pow   within 1 float ulp over the float range
//   Sqrt, Floor, Ceil, Fmod   exact (IEEE operations, same everywhere)
// Battle, collision and skill maths go through these, never through <cmath>'s
// transcendental functions.
namespace eng::math {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

float Sin(float radians);
float Cos(float radians);
struct SineCosine {
    float sine;
    float cosine;
};
// Both at once, for rotations: equal to Sin and Cos to the bit.
SineCosine SinCos(float radians);
float Atan(float x);
// The angle of (x, y) in (-pi, pi]; the signs of zero follow <cmath>.
float Atan2(float y, float x);
float Exp(float x);
// Natural logarithm; NaN below zero, -infinity at zero.
float Log(float x);
// base^exponent with <cmath>'s special cases: anything^0 = 1, 1^anything = 1,
// a negative base only with a whole exponent (NaN otherwise).
float Pow(float base, float exponent);

float Sqrt(float x);
float Floor(float x);
float Ceil(float x);
// The remainder of x / y with the sign of x, exact.
float Fmod(float x, float y);

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float DegToRad(float degrees) { return degrees * kDegToRad; }
constexpr float RadToDeg(float radians) { return radians * kRadToDeg; }

}  // namespace eng::math
