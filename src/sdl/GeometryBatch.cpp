#include "sdl/GeometryBatch.h"

namespace eng::sdl {

void GeometryBatch::Use(SDL_Texture* texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = texture;
}

void GeometryBatch::AddQuad(const std::array<SDL_FPoint, 4>& corners, const std::array<SDL_Color, 4>& colors,
                            const std::array<float, 4>& uv) {
    const int base = static_cast<int>(vertices_.size());
    const std::array<SDL_FPoint, 4> texcoords{SDL_FPoint{uv[0], uv[3]}, SDL_FPoint{uv[0], uv[1]},
                                              SDL_FPoint{uv[2], uv[1]}, SDL_FPoint{uv[2], uv[3]}};
    for (int i = 0; i < 4; ++i) vertices_.push_back(SDL_Vertex{corners[i], colors[i], texcoords[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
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
