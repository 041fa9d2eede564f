#pragma once
// The ground under the battle: ground pictures on a regular grid covering the
// camera view, laid again as the camera moves. Which picture a cell shows
// follows from the cell alone, so the ground looks the same each time the
// hero walks back. Cosmetic: it draws from no random source of the battle.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng::render {
class SpriteRenderer;
}

namespace wg {

class GroundTiles : public eng::Component {
public:
    std::vector<std::string> sprites;  // authored: ground pictures, drawn in turn by cell
    float tileSize = 1.28f;            // authored: world units per cell side

    ENG_REFLECT(GroundTiles, sprites, tileSize)

    // Covers `view` (plus one cell on each side); called by the battle scene after the camera moved.
    void Cover(const eng::Rect& view);
    std::size_t TileCount() const { return tiles_.size(); }

private:
    std::vector<eng::Handle<eng::render::SpriteRenderer>> tiles_;
};

}  // namespace wg
