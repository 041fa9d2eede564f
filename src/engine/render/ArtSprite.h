#pragma once
// A sprite described as data: shapes painted in order onto a canvas of
// `width` x `height` art pixels. Coordinates are art pixels with the origin at
// the top-left corner and y down, as in any drawing program; the pivot is the
// point (0..1 of the size, from the top-left) that sits on the node's position.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace eng::render {

struct GradientStop {
    float at = 0.0f;  // 0..1 along the gradient
    Color color;
};

struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color;                      // Solid
    Vec2 from, to;                    // Linear: the line the stops run along
    Vec2 center;                      // Radial
    float radius = 1.0f;              // Radial
    std::vector<GradientStop> stops;  // Linear and Radial, sorted by `at`
};

struct Outline {
    Color color;
    float width = 0.0f;  // art pixels, centred on the edge; 0: none
};

// A soft copy of the shape under it, moved by `offset`.
struct Shadow {
    Color color;
    Vec2 offset;
    float blur = 0.0f;  // art pixels of soft edge
    bool enabled = false;
};

// A soft halo around the shape, fading out over `radius` art pixels.
struct Glow {
    Color color;
    float radius = 0.0f;  // 0: none
};

struct Shape {
    enum class Kind { Circle, Ellipse, RoundedRect, Polygon };
    Kind kind = Kind::Circle;
    std::string name;          // for frame offsets; may be empty
    Vec2 center;               // Circle, Ellipse, RoundedRect
    Vec2 radii;                // Circle (x only), Ellipse; RoundedRect: half size
    float corner = 0.0f;       // RoundedRect corner radius
    float rotation = 0.0f;     // degrees, clockwise on screen (y down); Ellipse, RoundedRect
    std::vector<Vec2> points;  // Polygon
    Paint fill;
    bool hasFill = true;
    Outline outline;
    Shadow shadow;
    Glow glow;
    float opacity = 1.0f;
};

struct ArtSprite {
    std::string id;
    int width = 0;  // art pixels
    int height = 0;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;  // art pixels per world unit
    // Left, top, right, bottom art pixels that keep their size when a sliced
    // screen image stretches (a panel's rounded corners); all 0: stretched whole.
    std::array<float, 4> border{};
    std::vector<Shape> shapes;
};

}  // namespace eng::render
