#pragma once
// Render layers, drawn bottom to top. Written in JSON as integers.
#include <cstdint>

namespace eng::render {

enum class SortingLayer : std::uint8_t {
    Background = 0,       // ground tiles, props lying flat
    Entities = 1,         // combatants, pickups: lower on screen draws in front
    Effects = 2,          // bullets, explosions
    FloatingNumbers = 3,  // damage numbers
    ScreenUi = 4,         // the screens, in screen space
};

// The order of two world sprites: by layer, then by order in the layer, then
// (entities only) higher world y first, then by the order they were listed.
struct WorldSortKey {
    SortingLayer layer = SortingLayer::Entities;
    int order = 0;
    float y = 0.0f;
    std::uint32_t sequence = 0;
};

bool DrawsBefore(const WorldSortKey& a, const WorldSortKey& b);

}  // namespace eng::render
