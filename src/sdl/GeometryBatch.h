#pragma once
// Collects textured quads and triangles that share one texture and one clip rectangle and
// draws them with a single SDL_RenderGeometry call.
#include <SDL.h>

#include <array>
#include <span>
#include <vector>

namespace eng::sdl {

class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Draws what is collected first when the texture changes. nullptr: flat
    // colour, which the software renderer fills exactly (a texel stretched over
    // a whole screen reads outside its texture there).
    void Use(SDL_Texture* texture);
    // Corners in target pixels: bottom-left, top-left, top-right, bottom-right
    // on screen; `uv` is u0, v0, u1, v1 with v0 at the top edge.
    void AddQuad(const std::array<SDL_FPoint, 4>& corners, const std::array<SDL_Color, 4>& colors,
                 const std::array<float, 4>& uv);
    // Vertices in target pixels, three per triangle.
    void AddTriangles(std::span<const SDL_Vertex> vertices);
    void Flush();
    // Draw calls since the last ResetDrawCalls.
    std::size_t drawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t drawCalls_ = 0;
};

}  // namespace eng::sdl
