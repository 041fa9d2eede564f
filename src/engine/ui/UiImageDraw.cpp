#include "engine/ui/UiImageDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {
namespace {

using render::ShapeVertex;
using render::SpriteId;
using render::SpriteUv;

// Points of the element's unit square (u from the left, v from the bottom) on
// screen; the element may be turned or scaled.
class ElementFrame {
public:
    explicit ElementFrame(const std::array<Vec2, 4>& corners)
        : origin_(corners[0]), right_(corners[3] - corners[0]), up_(corners[1] - corners[0]) {}

    Vec2 At(Vec2 unit) const { return origin_ + right_ * unit.x + up_ * unit.y; }
    render::Quad QuadOf(float u0, float v0, float u1, float v1) const {
        return {At({u0, v0}), At({u0, v1}), At({u1, v1}), At({u1, v0})};
    }

private:
    Vec2 origin_, right_, up_;
};

// Sprite coordinates run down from the top edge; the unit square runs up.
Vec2 SpritePointOf(Vec2 unit) { return {unit.x, 1.0f - unit.y}; }

class ImageEmitter {
public:
    ImageEmitter(const Image& image, const UiDrawItem& at, std::optional<SpriteId> sprite, render::DrawList& out)
        : frame_(at.corners), color_(image.DrawColor()), clip_(at.clip), sprite_(sprite), out_(out) {}

    // The part u0..u1, v0..v1 of the element, showing the same part of the sprite.
    void Cell(float u0, float v0, float u1, float v1, const SpriteUv& uv) {
        if (u1 <= u0 || v1 <= v0) return;
        const render::Quad corners = frame_.QuadOf(u0, v0, u1, v1);
        if (sprite_) {
            out_.AddScreenSprite(*sprite_, corners, color_, clip_, uv);
        } else {
            out_.AddScreenRect(corners, color_, clip_);
        }
    }
    void Part(float u0, float v0, float u1, float v1) { Cell(u0, v0, u1, v1, {u0, 1.0f - v1, u1, 1.0f - v0}); }
    void Triangles(std::span<const Vec2> unitPoints) {
        std::array<ShapeVertex, 15> vertices{};
        std::size_t count = 0;
        for (const Vec2& p : unitPoints) vertices[count++] = {frame_.At(p), SpritePointOf(p)};
        out_.AddScreenTriangles(sprite_, std::span<const ShapeVertex>(vertices.data(), count), color_, clip_);
    }

private:
    ElementFrame frame_;
    Color color_;
    std::optional<Rect> clip_;
    std::optional<SpriteId> sprite_;
    render::DrawList& out_;
};

// Where a ray from the centre at `degrees` clockwise from the top leaves the unit square.
Vec2 EdgePoint(float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const Vec2 direction{std::sin(radians), std::cos(radians)};
    const float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
    return Vec2{0.5f, 0.5f} + direction * reach;
}

void RadialFill(float amount, ImageEmitter& emit) {
    // The sweep's edge points: its start, the square's corners it passes, its end.
    std::array<Vec2, 6> edge{};
    std::size_t count = 0;
    const float end = amount * 360.0f;
    edge[count++] = EdgePoint(0.0f);
    for (float corner = 45.0f; corner < end; corner += 90.0f) edge[count++] = EdgePoint(corner);
    edge[count++] = EdgePoint(end);
    std::array<Vec2, 15> fan{};
    std::size_t points = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        fan[points++] = {0.5f, 0.5f};
        fan[points++] = edge[i];
        fan[points++] = edge[i + 1];
    }
    emit.Triangles(std::span<const Vec2>(fan.data(), points));
}

void Fill(const Image& image, ImageEmitter& emit) {
    const float amount = image.fillAmount();
    if (amount <= 0.0f) return;
    switch (image.fillMethod()) {
        case FillMethod::Horizontal: emit.Part(0.0f, 0.0f, amount, 1.0f); break;
        case FillMethod::Vertical: emit.Part(0.0f, 0.0f, 1.0f, amount); break;
        case FillMethod::Radial360:
            if (amount >= 1.0f) {
                emit.Part(0.0f, 0.0f, 1.0f, 1.0f);
            } else {
                RadialFill(amount, emit);
            }
            break;
    }
}

// Three spans along one axis: the two borders at their art size (shrunk
// together when the element is smaller than both) and the stretched middle.
struct SliceStops {
    std::array<float, 4> element;  // 0..1 of the element
    std::array<float, 4> sprite;   // 0..1 of the sprite
};

SliceStops Slices(float lead, float trail, float artSize, float elementSize) {
    const float shrink = lead + trail > elementSize ? elementSize / (lead + trail) : 1.0f;
    return {{0.0f, lead * shrink / elementSize, 1.0f - trail * shrink / elementSize, 1.0f},
            {0.0f, lead / artSize, 1.0f - trail / artSize, 1.0f}};
}

void Sliced(const render::ArtSprite& art, Vec2 elementSize, ImageEmitter& emit) {
    const auto& [left, top, right, bottom] = art.border;
    const SliceStops x = Slices(left, right, static_cast<float>(art.width), elementSize.x);
    const SliceStops y = Slices(bottom, top, static_cast<float>(art.height), elementSize.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows count up from the bottom; the sprite's v counts down from the top.
            emit.Cell(x.element[column], y.element[row], x.element[column + 1], y.element[row + 1],
                      {x.sprite[column], 1.0f - y.sprite[row + 1], x.sprite[column + 1], 1.0f - y.sprite[row]});
        }
    }
}

bool HasBorder(const render::ArtSprite& art) {
    return std::any_of(art.border.begin(), art.border.end(), [](float b) { return b > 0.0f; });
}

}  // namespace

void AppendImage(const Image& image, const UiDrawItem& at, const render::SpriteCatalogue& sprites,
                 render::DrawList& out) {
    const std::optional<SpriteId> sprite = image.ResolveSprite(sprites);
    ImageEmitter emit(image, at, sprite, out);
    const RectTransform* rect = image.rectTransform();
    const Vec2 size = rect != nullptr ? Vec2{rect->rect().width, rect->rect().height} : Vec2{};
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    switch (image.imageType()) {
        case ImageType::Filled: Fill(image, emit); return;
        case ImageType::Sliced:
            if (sprite && HasBorder(sprites.Get(*sprite))) {
                Sliced(sprites.Get(*sprite), size, emit);
                return;
            }
            break;
        case ImageType::Simple: break;
    }
    emit.Part(0.0f, 0.0f, 1.0f, 1.0f);
}

}  // namespace eng::ui
