#include "sdl/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

void GeometryBatch::Use(SDL_Texture* texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = texture;
}

namespace {

// Textured triangles larger than this (window pixels a side) are drawn as a
// grid of smaller ones: the software renderer's triangle blit loses precision
// over large ones and reads texels of neighbouring atlas regions.
constexpr float kMaxTexturedCell = 128.0f;

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

SDL_FPoint Mix(SDL_FPoint a, SDL_FPoint b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Uint8 Mix(Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); }

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

int Cells(float length) { return std::max(1, static_cast<int>(std::ceil(length / kMaxTexturedCell))); }

}  // namespace

void GeometryBatch::AddQuad(const std::array<SDL_FPoint, 4>& corners, const std::array<SDL_Color, 4>& colors,
                            const std::array<float, 4>& uv) {
    // Corners: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; s runs left to right, t bottom to top.
    const bool textured = texture_ != nullptr;
    const int across =
        textured ? Cells(std::max(Distance(corners[0], corners[3]), Distance(corners[1], corners[2]))) : 1;
    const int up = textured ? Cells(std::max(Distance(corners[0], corners[1]), Distance(corners[3], corners[2]))) : 1;
    const int base = static_cast<int>(vertices_.size());
    for (int j = 0; j <= up; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(up);
        const SDL_FPoint left = Mix(corners[0], corners[1], t), right = Mix(corners[3], corners[2], t);
        const SDL_Color leftColor = Mix(colors[0], colors[1], t), rightColor = Mix(colors[3], colors[2], t);
        const float v = uv[3] + (uv[1] - uv[3]) * t;
        for (int i = 0; i <= across; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(across);
            vertices_.push_back(SDL_Vertex{Mix(left, right, s), Mix(leftColor, rightColor, s),
                                           SDL_FPoint{uv[0] + (uv[2] - uv[0]) * s, v}});
        }
    }
    const int row = across + 1;
    for (int j = 0; j < up; ++j) {
        for (int i = 0; i < across; ++i) {
            const int bottomLeft = base + j * row + i, topLeft = bottomLeft + row;
            for (int k : {bottomLeft, topLeft, topLeft + 1, bottomLeft, topLeft + 1, bottomLeft + 1})
                indices_.push_back(k);
        }
    }
}

void GeometryBatch::AddTriangles(std::span<const SDL_Vertex> vertices) {
    for (const SDL_Vertex& v : vertices) {
        indices_.push_back(static_cast<int>(vertices_.size()));
        vertices_.push_back(v);
    }
}

void GeometryBatch::Flush() {
    if (!indices_.empty()) {
        // Flat colour takes the renderer's draw blend mode, which starts as
        // none: a half-transparent backdrop would cover the screen in black.
        if (texture_ == nullptr) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace eng::sdl
