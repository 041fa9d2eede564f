#pragma once
// Reads sprite definitions from an art file:
//
//   {"sprites": [{"id": "gem_small", "size": [32, 32], "pivot": [0.5, 0.5],
//                 "shapes": [{"circle": [16, 16, 10], "fill": "#6FC3FF",
//                             "outline": {"color": "#1E2430", "width": 2}}]}]}
//
// Shapes: "circle": [cx, cy, r], "ellipse": [cx, cy, rx, ry],
// "rect": [x, y, w, h] with "corner": r, "polygon": [[x, y], ...]; optional
// "name", "rotation" (degrees), "opacity". Paint ("fill"): "#RRGGBB[AA]",
// {"linear": [x0, y0, x1, y1], "stops": [[0, "#..."], ...]} or
// {"radial": [cx, cy, r], "stops": [...]}; "fill": null leaves it unfilled.
// "shadow": {"color", "offset": [dx, dy], "blur"}, "glow": {"color", "radius"}.
//
// Animations: "frames": [{"offsets": {"<shape name>": [dx, dy]}}, ...] turns
// the definition into the sprites "<id>_0", "<id>_1", ..., one per frame, each
// the base shapes with the named ones moved.
//
// Bad data is logged with the file and the sprite id; a sprite that cannot be
// read keeps its id but gets no shapes, so it draws as the placeholder.
#include <string_view>
#include <vector>

#include "engine/render/ArtSprite.h"

namespace eng::render {

struct ParsedArt {
    std::vector<ArtSprite> sprites;
    std::vector<std::string> broken;  // ids of sprites that draw as the placeholder
};

ParsedArt ParseArtFile(std::string_view text, std::string_view file);

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace eng::render
