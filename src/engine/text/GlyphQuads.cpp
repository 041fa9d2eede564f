/*
 * Turns the pen positions of a laid-out text into textured quads on the screen. Each image's
 * rectangle is built in box-local units, and its corners are then mapped through the box's screen
 * corners. Quads are appended without clearing out, and their order is the drawing order.
 */
#include "engine/text/GlyphQuads.h"

namespace eng {
namespace {

// Box-local points (origin top-left, y down) to screen points inside the box's corners.
class BoxMapping {
public:
    BoxMapping(const std::array<Vec2, 4>& corners, Vec2 boxSize) : c_(corners), size_(boxSize) {}

    Vec2 operator()(Vec2 local) const {
        // A box without extent on an axis maps to its left or top edge instead of dividing by
        // zero.
        const float u = size_.x > 0.0f ? local.x / size_.x : 0.0f;
        const float v = size_.y > 0.0f ? local.y / size_.y : 0.0f;
        // Interpolates along the top and bottom edges, then between them: (50, 50) in a 200 x 100
        // box lies a quarter along and halfway down. Nothing is clamped, so glyphs reaching past
        // the box keep their shape.
        const Vec2 top = c_[1] + (c_[2] - c_[1]) * u;
        const Vec2 bottom = c_[0] + (c_[3] - c_[0]) * u;
        return top + (bottom - top) * v;
    }

private:
    std::array<Vec2, 4> c_;
    Vec2 size_;
};

GlyphQuad QuadOf(const GlyphImage& image, Vec2 pen, Color color, const BoxMapping& map) {
    const Vec2 topLeft = pen + image.offset;
    const Vec2 bottomRight = topLeft + image.size;
    // y grows downwards, so the bottom corners take the larger y.
    return {image.page,
            {map({topLeft.x, bottomRight.y}), map(topLeft), map({bottomRight.x, topLeft.y}), map(bottomRight)},
            image.uv,
            color};
}

}  // namespace

void AppendGlyphQuads(const TextLayout& layout, const TextDrawStyle& style, const std::array<Vec2, 4>& boxCorners,
                      Vec2 boxSize, IGlyphImages& images, std::vector<GlyphQuad>& out) {
    const BoxMapping map(boxCorners, boxSize);
    if (style.outlineWidth > 0.0f) {
        for (const PositionedGlyph& g : layout.glyphs) {
            const TextElement& e = layout.elements[g.element];
            if (e.isSprite()) continue;  // number images carry their own edge
            if (const std::optional<GlyphImage> image = images.Glyph(e.codePoint, layout.fontSize, style.outlineWidth))
                out.push_back(QuadOf(*image, g.pen, style.outlineColor, map));
        }
    }
    for (const PositionedGlyph& g : layout.glyphs) {
        const TextElement& e = layout.elements[g.element];
        const std::optional<GlyphImage> image =
            e.isSprite() ? images.Sprite(e.sprite, layout.fontSize) : images.Glyph(e.codePoint, layout.fontSize, 0.0f);
        if (!image) continue;
        // An untinted image keeps its own colours and takes only the text's transparency.
        const Color color = e.isSprite() && !e.tint ? Color{1.0f, 1.0f, 1.0f, style.color.a} : style.color;
        out.push_back(QuadOf(*image, g.pen, color, map));
    }
}

}  // namespace eng
