#pragma once
// Easing curves: each maps the linear progress t of a tween (0 at its start, 1
// at its end) to the fraction of the way from its start value to its end value.
// The Back and Elastic curves leave [0, 1] on the way (overshoot).

namespace eng {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// Designers author against tweens that ease out quadratically unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1]; every curve gives exactly 0 at t = 0 and exactly 1 at
// t = 1, so a finished tween lands on its end value without rounding drift.
float Evaluate(Ease ease, float t);

}  // namespace eng
