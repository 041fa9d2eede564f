#pragma once
// The software rasteriser for sprite definitions: signed distances per pixel
// give anti-aliased edges, outlines, soft shadows and glows without any
// graphics library, so the same pixels come out on every platform and in
// tests. Images are straight-alpha RGBA, 8 bits a channel, rows top-down.
#include <cstdint>
#include <vector>

#include "engine/render/ArtSprite.h"

namespace eng::render {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// Signed distance in art pixels from `p` to the shape's edge: negative inside.
float ShapeDistance(const Shape& shape, Vec2 p);

RgbaImage Rasterise(const ArtSprite& sprite);

// A magenta and dark checker with a bright frame: what a missing or broken
// sprite draws as, so the fault is seen rather than hidden.
RgbaImage PlaceholderImage(int width, int height);

// The same alpha in white: drawn over a sprite at the hit-flash strength.
RgbaImage Silhouette(const RgbaImage& image);

}  // namespace eng::render
