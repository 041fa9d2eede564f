#pragma once
// An integer 2D index (grid cells). Written in JSON as {"x":..,"y":..}.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/json/Reflect.h"

namespace eng {

struct Vec2Int {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vec2Int&) const = default;

    ENG_REFLECT(Vec2Int, x, y)
};

}  // namespace eng

// Lets cell indexes key unordered maps.
template <>
struct std::hash<eng::Vec2Int> {
    std::size_t operator()(const eng::Vec2Int& v) const noexcept {
        const auto packed =
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32) | static_cast<std::uint32_t>(v.y);
        return std::hash<std::uint64_t>{}(packed);
    }
};
