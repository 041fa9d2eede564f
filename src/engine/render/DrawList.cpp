#include "engine/render/DrawList.h"

namespace eng::render {

void DrawList::Clear() {
    items_.clear();
    texts_.clear();
}

void DrawList::AddScreenRect(const Quad& corners, Color color, std::optional<Rect> clip) {
    DrawItem item;
    item.kind = DrawItem::Kind::Rect;
    item.corners = corners;
    item.color = color;
    item.clip = clip;
    items_.push_back(item);
}

void DrawList::AddScreenSprite(SpriteId sprite, const Quad& corners, Color color, std::optional<Rect> clip) {
    DrawItem item;
    item.sprite = sprite;
    item.corners = corners;
    item.color = color;
    item.clip = clip;
    items_.push_back(item);
}

void DrawList::AddTextRun(std::string utf8, const Quad& corners, Color color, float fontSize,
                          std::optional<Rect> clip) {
    DrawItem item;
    item.kind = DrawItem::Kind::TextRun;
    item.corners = corners;
    item.color = color;
    item.clip = clip;
    item.fontSize = fontSize;
    item.text = static_cast<std::uint32_t>(texts_.size());
    texts_.push_back(std::move(utf8));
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

Quad QuadOf(const Rect& r) { return {Vec2{r.x, r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}, Vec2{r.xMax(), r.y}}; }

}  // namespace eng::render
