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
//   list.AddTextRun("金币", corners, color, 26.0f);      // drawn once fonts exist
//
// Corners go bottom-left, top-left, top-right, bottom-right; an optional clip
// rectangle (screen pixels) leaves everything outside it undrawn.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteCatalogue.h"

namespace eng::render {

// A render-to-texture capture of the main camera, owned by the renderer.
struct CaptureId {
    std::uint32_t value = 0;  // 0: none
    constexpr bool valid() const { return value != 0; }
    constexpr bool operator==(const CaptureId&) const = default;
};

using Quad = std::array<Vec2, 4>;

struct DrawItem {
    enum class Kind : std::uint8_t { Sprite, Rect, TextRun, Capture };
    Kind kind = Kind::Sprite;
    SortingLayer layer = SortingLayer::ScreenUi;
    SpriteId sprite;    // Sprite
    CaptureId capture;  // Capture
    Quad corners{};     // Capture: all zero for the whole screen
    Color color = Color::White();  // multiplies the sprite; alpha is transparency
    float hitFlash = 0.0f;         // 0..1 towards white
    float dissolve = 0.0f;         // 0..1 towards gone
    std::optional<Rect> clip;
    std::uint32_t text = 0;  // TextRun: index into texts()
    float fontSize = 0.0f;   // TextRun: reference pixels
};

class DrawList {
public:
    void Clear();

    void AddScreenRect(const Quad& corners, Color color, std::optional<Rect> clip = {});
    void AddScreenSprite(SpriteId sprite, const Quad& corners, Color color, std::optional<Rect> clip = {});
    // A line of UTF-8 text in the quad; the text renderer lays it out.
    void AddTextRun(std::string utf8, const Quad& corners, Color color, float fontSize, std::optional<Rect> clip = {});
    // A whole-screen capture, e.g. for a cross-fade between two scenes.
    void AddCapture(CaptureId capture, Color color);
    // A capture or render texture stretched over the quad (a screen element's picture).
    void AddCapture(CaptureId capture, const Quad& corners, Color color, std::optional<Rect> clip = {});

    // World items come sorted from the render system.
    void AddWorld(const DrawItem& item) { items_.push_back(item); }

    const std::vector<DrawItem>& items() const { return items_; }
    const std::string& text(const DrawItem& item) const { return texts_[item.text]; }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<DrawItem> items_;
    std::vector<std::string> texts_;
};

// Screen corners of an axis-aligned rectangle, in the DrawList corner order.
Quad QuadOf(const Rect& rect);

}  // namespace eng::render
