/*
 * Reshapes linear progress with closed-form curves. Evaluate answers both ends itself and hands
 * only the open range between them to Curve, which picks the formula. No state is kept, so a
 * result depends on the arguments alone.
 */
#include "engine/anim/Ease.h"

#include <numbers>

#include "engine/math/PortableMath.h"

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The customary overshoot of the Back curves: about 10 % past the end value.
constexpr float kBackOvershoot = 1.70158f;
// InOutBack scales the overshoot so each half overshoots as much as InBack does.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;

// Four parabolas joined at height 1. Since n is d squared, the first reaches 1 at t = 1/d. The
// later ones are centred in their intervals and lifted to meet it: at t = 1/d the second gives
// 0.25 + 0.75. Changing one constant alone breaks a join.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - math::Pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - math::Pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - math::Pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InSine: return 1.0f - math::Cos(t * kPi / 2.0f);
        case Ease::OutSine: return math::Sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(math::Cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InBack: return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
        }
        // Both halves meet at 0.5: at t = 0.5 the first has u = 1 and gives 1 / 2, the second has
        // v = -1 and gives (-1 + 2) / 2.
        case Ease::InOutBack: {
            constexpr float c = kInOutBackOvershoot;
            const float u = 2.0f * t;
            if (t < 0.5f) return u * u * ((c + 1.0f) * u - c) / 2.0f;
            const float v = u - 2.0f;
            return (v * v * ((c + 1.0f) * v + c) + 2.0f) / 2.0f;
        }
        // At t = 1 this formula gives about 1.0005, so the exact end relies on Evaluate answering
        // 1 before calling Curve.
        case Ease::OutElastic:
            return math::Pow(2.0f, -10.0f * t) * math::Sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

}  // namespace eng
