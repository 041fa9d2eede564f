#pragma once
// A laid-out text as textured quads in screen space, ready for one batched
// draw: outlines first (so they never cover a neighbour's fill), then the
// characters and inline images. The images come from whoever rasterised them
// (the window backend's glyph atlas); a glyph it cannot give is left out.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace eng {

struct GlyphImage {
    std::uint32_t page = 0;     // atlas page (texture)
    std::array<float, 4> uv{};  // u0, v0, u1, v1 with v0 at the top edge
    Vec2 offset;                // pen to the image's top-left, layout units, y down
    Vec2 size;                  // layout units
};

class IGlyphImages {
public:
    virtual ~IGlyphImages() = default;
    // `outline` 0: the fill; otherwise the outline ring of that width.
    virtual std::optional<GlyphImage> Glyph(char32_t codePoint, float fontSize, float outline) = 0;
    virtual std::optional<GlyphImage> Sprite(std::string_view name, float fontSize) = 0;
};

struct TextDrawStyle {
    Color color = Color::White();
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;  // layout units; 0: no outline
};

struct GlyphQuad {
    std::uint32_t page = 0;
    // Screen corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> corners{};
    std::array<float, 4> uv{};  // as GlyphImage::uv
    Color color;
};

// `boxCorners` are the text box's screen corners in the order above (any
// rotation or scale of the box carries over to the glyphs); `boxSize` is the
// box in layout units.
void AppendGlyphQuads(const TextLayout& layout, const TextDrawStyle& style, const std::array<Vec2, 4>& boxCorners,
                      Vec2 boxSize, IGlyphImages& images, std::vector<GlyphQuad>& out);

}  // namespace eng
