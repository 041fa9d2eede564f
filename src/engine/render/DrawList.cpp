/*
 * Appends draw items to one flat list, while text and triangle data go into shared side buffers.
 * An item refers to its data by position, so those buffers only grow until Clear empties them
 * together with the items. The accessors at the end turn an item's indices back into views of its
 * data.
 */
#include "engine/render/DrawList.h"

namespace eng::render {

void DrawList::Clear() {
    items_.clear();
    texts_.clear();
    textChars_.clear();
    vertices_.clear();
}

void DrawList::AddScreenRect(const Quad& corners, Color color, std::optional<Rect> clip) {
    DrawItem item;
    item.kind = DrawItem::Kind::Rect;
    item.corners = corners;
    item.color = color;
    item.clip = clip;
    items_.push_back(item);
}

void DrawList::AddScreenSprite(SpriteId sprite, const Quad& corners, Color color, std::optional<Rect> clip,
                               const SpriteUv& uv) {
    DrawItem item;
    item.sprite = sprite;
    item.corners = corners;
    item.uv = uv;
    item.color = color;
    item.clip = clip;
    items_.push_back(item);
}

void DrawList::AddScreenTriangles(std::optional<SpriteId> sprite, std::span<const ShapeVertex> vertices, Color color,
                                  std::optional<Rect> clip) {
    // Fewer than three vertices make no triangle, so no item is added.
    if (vertices.size() < 3) return;
    DrawItem item;
    item.kind = sprite ? DrawItem::Kind::Sprite : DrawItem::Kind::Rect;
    item.sprite = sprite.value_or(SpriteId{});
    item.color = color;
    item.clip = clip;
    // Taken before the insert below, while the buffer's size is still the index of this item's
    // first vertex.
    item.first = static_cast<std::uint32_t>(vertices_.size());
    // Integer division drops an incomplete last triangle: 8 vertices are stored as 6.
    item.vertexCount = static_cast<std::uint32_t>(vertices.size() / 3 * 3);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + item.vertexCount);
    items_.push_back(item);
}

void DrawList::AddText(std::string_view utf8, const TextStyle& style, const TextDrawStyle& look, Vec2 boxSize,
                       const Quad& corners, std::optional<Rect> clip) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.corners = corners;
    item.color = look.color;
    item.clip = clip;
    item.first = static_cast<std::uint32_t>(texts_.size());
    // The run's offset is the character count before the append; appending first would make it
    // point past its own text.
    texts_.push_back(
        {static_cast<std::uint32_t>(textChars_.size()), static_cast<std::uint32_t>(utf8.size()), style, look, boxSize});
    textChars_.append(utf8);
    items_.push_back(item);
}

void DrawList::AddCapture(CaptureId capture, Color color) { AddCapture(capture, Quad{}, color); }

void DrawList::AddCapture(CaptureId capture, const Quad& corners, Color color, std::optional<Rect> clip) {
    DrawItem item;
    item.kind = DrawItem::Kind::Capture;
    item.capture = capture;
    item.corners = corners;
    item.color = color;
    item.clip = clip;
    items_.push_back(item);
}

// Only for Text items, since `first` indexes a different buffer for other kinds. The view points
// into the shared characters, so a later AddText or Clear can invalidate it.
std::string_view DrawList::text(const DrawItem& item) const {
    const TextRun& run = texts_[item.first];
    return std::string_view(textChars_).substr(run.offset, run.length);
}

// An item drawn as a plain quad has a count of zero and gives an empty span. Adding more triangles
// can invalidate the result.
std::span<const ShapeVertex> DrawList::vertices(const DrawItem& item) const {
    return std::span<const ShapeVertex>(vertices_).subspan(item.first, item.vertexCount);
}

Quad QuadOf(const Rect& r) {
    return {Vec2{r.x, r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}, Vec2{r.xMax(), r.y}};
}

}  // namespace eng::render
