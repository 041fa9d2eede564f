#pragma once
// An RGBA colour with channels in 0..1, as authored in content (camera clear
// colours, trail tints). Written in JSON as {"r":..,"g":..,"b":..,"a":..}.
#include "engine/json/Reflect.h"

namespace eng {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    constexpr bool operator==(const Color&) const = default;

    ENG_REFLECT(Color, r, g, b, a)
};

}  // namespace eng
