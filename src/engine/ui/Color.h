#pragma once
// An RGBA colour, each channel 0..1. Templates write it as {"r":..,"g":..,
// "b":..,"a":..} or as "#RRGGBB" / "#RRGGBBAA", as the style sheet gives it.
#include <optional>
#include <string_view>

#include "engine/json/Json.h"

namespace eng::ui {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Channel-wise product: how a tint or a group alpha applies.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // "#RRGGBB" or "#RRGGBBAA"; empty for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
};

}  // namespace eng::ui

namespace eng::json {

template <>
struct JsonTraits<ui::Color> {
    static Json Write(const ui::Color& c);
    static bool Read(const Json& j, ui::Color& c, ReadContext& ctx);
};

}  // namespace eng::json
