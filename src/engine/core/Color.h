#pragma once
// An RGBA colour with channels in 0..1, as authored in content (camera clear
// colours, trail tints, widget colours). Written in JSON as {"r":..,"g":..,"b":..,"a":..}.
#include "engine/json/Reflect.h"

namespace eng {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    constexpr bool operator==(const Color&) const = default;
    // Channel-wise product: how a tint or a group alpha applies.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    ENG_REFLECT(Color, r, g, b, a)
};

}  // namespace eng
