/*
 * Lays one pooled sprite on each grid cell touching the view, plus a border, row by row. The pool
 * in tiles_ grows when a view needs more cells than before and does not shrink; sprites left over
 * are hidden and reused by a later call.
 */
#include "world/GroundTiles.h"

#include <cmath>
#include <cstdint>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace wg {
namespace {

// Negative cells wrap to large unsigned values, which is well defined. The shifts bring high bits
// down, since the caller's remainder leans on the low ones.
std::uint32_t CellHash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

}  // namespace

void GroundTiles::Cover(const eng::Rect& view) {
    if (sprites.empty() || tileSize <= 0.0f) return;
    // Floor, not truncation: with tiles of 1.28, x = -0.5 gives cell -1 and then -2 with the
    // border.
    const int x0 = static_cast<int>(std::floor(view.x / tileSize)) - 1;
    const int y0 = static_cast<int>(std::floor(view.y / tileSize)) - 1;
    const int x1 = static_cast<int>(std::floor(view.xMax() / tileSize)) + 1;
    const int y1 = static_cast<int>(std::floor(view.yMax() / tileSize)) + 1;
    std::size_t used = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (used == tiles_.size()) {
                eng::GameObject& node = gameObject().CreateChild("Ground");
                auto& sprite = node.AddComponent<eng::render::SpriteRenderer>();
                sprite.sortingLayer = eng::render::SortingLayer::Background;
                sprite.order = -100;  // under the map cells' props
                tiles_.emplace_back(&sprite);
            }
            eng::render::SpriteRenderer* tile = tiles_[used++].Get();
            // A destroyed sprite still uses up its slot, so this cell stays bare.
            if (tile == nullptr) continue;
            tile->gameObject().SetActive(true);
            tile->transform().SetPosition(
                {(static_cast<float>(x) + 0.5f) * tileSize, (static_cast<float>(y) + 0.5f) * tileSize, 0.0f});
            const std::string& picture = sprites[CellHash(x, y) % sprites.size()];
            if (tile->sprite != picture) tile->sprite = picture;
        }
    }
    for (; used < tiles_.size(); ++used) {
        if (eng::render::SpriteRenderer* tile = tiles_[used].Get()) tile->gameObject().SetActive(false);
    }
}

}  // namespace wg
