#pragma once
// What the renderer draws this frame, already in drawing order: the world
// through the main camera (sorted, see WorldSortKey), then screen-space items
// in the order they were added. Positions are reference-resolution screen
// pixels (720 x 1280), origin at the bottom-left corner, y up — the same space
// as pointer events.
//
// The screens add their items through a screen layer of the render system
// (RenderSystem::AddScreenLayer), each call appending on top of the last:
//
//   list.AddScreenRect(corners, color);                 // flat colour
//   list.AddScreenSprite(sprite, corners, color);       // a catalogue sprite
//   list.AddText("金币", textStyle, look, boxSize, corners);  // laid out by the renderer
//
// Corners go bottom-left, top-left, top-right, bottom-right; an optional clip
// rectangle (screen pixels) leaves everything outside it undrawn. A sprite or
// rectangle item may instead be a set of triangles (a radial fill's fan).
//
// Clearing keeps every buffer's capacity, so a list rebuilt each frame stops
// allocating once it has seen its largest frame.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/text/GlyphQuads.h"
#include "engine/text/TextLayout.h"

namespace eng::render {

// A render-to-texture capture of the main camera, owned by the renderer.
struct CaptureId {
    std::uint32_t value = 0;  // 0: none
    constexpr bool valid() const { return value != 0; }
    constexpr bool operator==(const CaptureId&) const = default;
};

using Quad = std::array<Vec2, 4>;

// u0, v0, u1, v1 within the sprite's own extent (0..1, v down, as art is drawn).
using SpriteUv = std::array<float, 4>;
inline constexpr SpriteUv kWholeSprite{0.0f, 0.0f, 1.0f, 1.0f};

struct ShapeVertex {
    Vec2 position;  // screen pixels
    Vec2 uv;        // within the sprite's extent, as SpriteUv
};

struct DrawItem {
    enum class Kind : std::uint8_t { Sprite, Rect, Text, Capture };
    Kind kind = Kind::Sprite;
    SortingLayer layer = SortingLayer::ScreenUi;
    SpriteId sprite;               // Sprite
    CaptureId capture;             // Capture
    Quad corners{};                // Capture: all zero for the whole screen
    SpriteUv uv = kWholeSprite;    // Sprite: the part of the sprite spread over the corners
    Color color = Color::White();  // multiplies the sprite; alpha is transparency
    float hitFlash = 0.0f;         // 0..1 towards white
    float dissolve = 0.0f;         // 0..1 towards gone
    std::optional<Rect> clip;
    // Text: index into the list's text runs. Sprite and Rect: with
    // `vertexCount` > 0 the item is the triangles vertices()[first, first + count)
    // (three per triangle) instead of the corners' quad.
    std::uint32_t first = 0;
    std::uint32_t vertexCount = 0;
};

// A text box as the text renderer needs it: the characters with their rich
// sprite tags, the layout style, the look, and the box in layout units
// (reference pixels) that the item's corners span.
struct TextRun {
    std::uint32_t offset = 0;  // into the list's text characters
    std::uint32_t length = 0;
    TextStyle style;
    TextDrawStyle look;
    Vec2 boxSize;
};

class DrawList {
public:
    void Clear();

    void AddScreenRect(const Quad& corners, Color color, std::optional<Rect> clip = {});
    void AddScreenSprite(SpriteId sprite, const Quad& corners, Color color, std::optional<Rect> clip = {},
                         const SpriteUv& uv = kWholeSprite);
    // Triangles of a sprite, or of flat colour when `sprite` is empty.
    void AddScreenTriangles(std::optional<SpriteId> sprite, std::span<const ShapeVertex> vertices, Color color,
                            std::optional<Rect> clip = {});
    void AddText(std::string_view utf8, const TextStyle& style, const TextDrawStyle& look, Vec2 boxSize,
                 const Quad& corners, std::optional<Rect> clip = {});
    // A whole-screen capture, e.g. for a cross-fade between two scenes.
    void AddCapture(CaptureId capture, Color color);
    // A capture or render texture stretched over the quad (a screen element's picture).
    void AddCapture(CaptureId capture, const Quad& corners, Color color, std::optional<Rect> clip = {});

    // World items come sorted from the render system.
    void AddWorld(const DrawItem& item) { items_.push_back(item); }

    const std::vector<DrawItem>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    const TextRun& textRun(const DrawItem& item) const { return texts_[item.first]; }
    std::string_view text(const DrawItem& item) const;
    std::span<const ShapeVertex> vertices(const DrawItem& item) const;

private:
    std::vector<DrawItem> items_;
    std::vector<TextRun> texts_;
    std::string textChars_;
    std::vector<ShapeVertex> vertices_;
};

// Screen corners of an axis-aligned rectangle, in the DrawList corner order.
Quad QuadOf(const Rect& rect);

}  // namespace eng::render
