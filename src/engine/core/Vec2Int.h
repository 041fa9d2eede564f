#pragma once
// An integer 2D index (grid cells). Written in JSON as {"x":..,"y":..}.
#include "engine/json/Reflect.h"

namespace eng {

struct Vec2Int {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vec2Int&) const = default;

    ENG_REFLECT(Vec2Int, x, y)
};

}  // namespace eng
