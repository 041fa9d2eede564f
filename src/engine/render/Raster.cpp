/*
 * Turns a sprite's shapes into pixels by measuring, at each pixel centre, the signed distance to
 * the shape's edge and converting it to coverage. Rasterise paints the shapes in order onto one
 * premultiplied float canvas, with PaintShape limiting the work to the area a shape and its
 * effects can touch. Only at the end is the canvas divided by its alpha and rounded to bytes, so
 * layers blend without intermediate rounding.
 */
#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>

namespace eng::render {
namespace {

// Premultiplied colour, the form in which layers composite.
struct Premul {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// Coverage scales the alpha first, and the colour is then scaled by the result: alpha 0.8 at
// coverage 0.5 gives 0.4 for all channels to be multiplied by.
Premul Premultiply(const Color& c, float coverage) {
    const float a = c.a * coverage;
    return {c.r * a, c.g * a, c.b * a, a};
}

// Both sides must be premultiplied. A source of alpha 0.5 over an opaque pixel keeps half of it,
// and the alpha stays 0.5 + 1 * 0.5 = 1.
void Over(Premul& dst, const Premul& src) {
    const float keep = 1.0f - src.a;
    dst.r = src.r + dst.r * keep;
    dst.g = src.g + dst.g * keep;
    dst.b = src.b + dst.b * keep;
    dst.a = src.a + dst.a * keep;
}

// A ramp one pixel wide centred on the edge: 1 at half a pixel inside, 0.5 on the edge, 0 at half
// a pixel outside.
float Coverage(float distance) { return Clamp(0.5f - distance, 0.0f, 1.0f); }

// 1 well inside, 0 well outside, smooth across `softness` pixels of the edge.
float SoftCoverage(float distance, float softness) {
    // Small values take the one-pixel ramp, which also keeps a softness of zero out of the
    // division below.
    if (softness <= 0.5f) return Coverage(distance);
    // The ramp runs from -softness to +softness. With softness 4 and distance 2, t is 0.25 and the
    // smoothed result about 0.16.
    const float t = Clamp(0.5f - distance / (2.0f * softness), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Turns the point backwards instead of turning the shape, so the distance functions can assume an
// unrotated shape centred on the origin.
Vec2 ToLocal(const Shape& shape, Vec2 p) {
    const Vec2 d = p - shape.center;
    return shape.rotation == 0.0f ? d : RotateDegrees(d, -shape.rotation);
}

float EllipseDistance(Vec2 p, Vec2 r) {
    // A close approximation that stays exact on circles and at the axes.
    const float k0 = Vec2{p.x / r.x, p.y / r.y}.Length();
    const float k1 = Vec2{p.x / (r.x * r.x), p.y / (r.y * r.y)}.Length();
    // Near the centre k1 approaches zero and the division would fail; the nearest edge there is
    // the smaller radius away.
    if (k1 < 1e-6f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0f) / k1;
}

float RoundedBoxDistance(Vec2 p, Vec2 half, float corner) {
    // Folds all four quadrants into one and measures from a box shrunk by the corner radius, which
    // is subtracted again at the end. For half size (10, 5), corner 2 and point (12, 0), q is (4,
    // -3) and the distance is 4 - 2 = 2.
    const Vec2 q{std::fabs(p.x) - half.x + corner, std::fabs(p.y) - half.y + corner};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

float PolygonDistance(const std::vector<Vec2>& v, Vec2 p) {
    // Needs at least one point. Squared distances are compared in the loop, so a single square
    // root at the end is enough.
    float best = Vec2::Dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const Vec2 b = w - e * Clamp(Vec2::Dot(w, e) / Vec2::Dot(e, e), 0.0f, 1.0f);
        best = std::min(best, Vec2::Dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        // Each edge crossed by a horizontal line from the point flips the sign, so an odd number
        // of crossings means inside. The half-open comparisons keep a vertex shared by two edges
        // from being counted twice.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(best);
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {eng::Lerp(a.r, b.r, t), eng::Lerp(a.g, b.g, t), eng::Lerp(a.b, b.b, t), eng::Lerp(a.a, b.a, t)};
}

Color SampleStops(const std::vector<GradientStop>& stops, float t) {
    // Needs at least one stop. Positions before the first stop take its colour, and those after
    // the last fall through to the final return.
    if (t <= stops.front().at) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            // With stops at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
            return Lerp(stops[i - 1].color, stops[i].color, span > 0.0f ? (t - stops[i - 1].at) / span : 1.0f);
        }
    }
    return stops.back().color;
}

Color SamplePaint(const Paint& paint, Vec2 p) {
    switch (paint.kind) {
        case Paint::Kind::Solid: return paint.color;
        case Paint::Kind::Linear: {
            const Vec2 axis = paint.to - paint.from;
            const float len2 = Vec2::Dot(axis, axis);
            // Projects the point onto the line: from (0, 0) to (10, 0), point (4, 7) gives 0.4. A
            // line of no length uses the start. The points are canvas positions, so rotating a
            // shape does not turn its gradient.
            const float t = len2 > 0.0f ? Vec2::Dot(p - paint.from, axis) / len2 : 0.0f;
            return SampleStops(paint.stops, Clamp(t, 0.0f, 1.0f));
        }
        case Paint::Kind::Radial:
            return SampleStops(paint.stops, Clamp(Vec2::Distance(p, paint.center) / paint.radius, 0.0f, 1.0f));
    }
    return paint.color;
}

// How far outside the shape's own edge its effects reach, in art pixels.
float EffectReach(const Shape& shape) {
    // Effects overlap rather than add up, so the largest reach wins; the extra pixel leaves room
    // for the soft edge.
    float reach = shape.outline.width * 0.5f + 1.0f;
    reach = std::max(reach, shape.glow.radius + 1.0f);
    if (shape.shadow.enabled) {
        reach = std::max(reach, shape.shadow.blur + 1.0f +
                                    std::max(std::fabs(shape.shadow.offset.x), std::fabs(shape.shadow.offset.y)));
    }
    return reach;
}

struct Bounds {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};

Bounds ShapeBounds(const Shape& shape, int width, int height) {
    float minX, minY, maxX, maxY;
    if (shape.kind == Shape::Kind::Polygon) {
        minX = maxX = shape.points[0].x;
        minY = maxY = shape.points[0].y;
        for (const Vec2& p : shape.points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    } else {
        // A rotated shape fits inside the circle around its corners.
        const float r = shape.rotation == 0.0f ? 0.0f : shape.radii.Length();
        const float rx = r > 0.0f ? r : shape.radii.x;
        const float ry = r > 0.0f ? r : shape.radii.y;
        minX = shape.center.x - rx;
        maxX = shape.center.x + rx;
        minY = shape.center.y - ry;
        maxY = shape.center.y + ry;
    }
    const float reach = EffectReach(shape);
    // Clamping to the canvas lets PaintShape index pixels without checks. A shape wholly off the
    // canvas gets an empty range, and its loops do not run.
    return {std::max(0, static_cast<int>(std::floor(minX - reach))),
            std::max(0, static_cast<int>(std::floor(minY - reach))),
            std::min(width, static_cast<int>(std::ceil(maxX + reach)) + 1),
            std::min(height, static_cast<int>(std::ceil(maxY + reach)) + 1)};
}

// Shadow, glow, fill, then outline: each layer over what is already there.
void PaintShape(const Shape& shape, std::vector<Premul>& canvas, int width, int height) {
    const Bounds b = ShapeBounds(shape, width, height);
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            Premul& dst = canvas[static_cast<std::size_t>(y) * width + x];
            if (shape.shadow.enabled) {
                // Moving the sample point back by the offset has the same effect as moving the
                // shape forward by it.
                const float d = ShapeDistance(shape, p - shape.shadow.offset);
                Over(dst, Premultiply(shape.shadow.color, SoftCoverage(d, shape.shadow.blur) * shape.opacity));
            }
            const float d = ShapeDistance(shape, p);
            // The glow is skipped deeper than one pixel inside, yet still lies beneath the
            // anti-aliased edge so that no gap shows there.
            if (shape.glow.radius > 0.0f && d > -1.0f) {
                // Squaring makes the halo fall off quickly: halfway through the radius its
                // strength is 0.25.
                const float fade = 1.0f - Clamp(d / shape.glow.radius, 0.0f, 1.0f);
                Over(dst, Premultiply(shape.glow.color, fade * fade * shape.opacity));
            }
            if (shape.hasFill) Over(dst, Premultiply(SamplePaint(shape.fill, p), Coverage(d) * shape.opacity));
            if (shape.outline.width > 0.0f) {
                // Distance to a band centred on the edge. A width of 4 is solid up to 1.5 pixels
                // either side and gone at 2.5.
                const float ring = std::fabs(d) - shape.outline.width * 0.5f;
                Over(dst, Premultiply(shape.outline.color, Coverage(ring) * shape.opacity));
            }
        }
    }
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

float ShapeDistance(const Shape& shape, Vec2 p) {
    switch (shape.kind) {
        case Shape::Kind::Circle: return Vec2::Distance(p, shape.center) - shape.radii.x;
        case Shape::Kind::Ellipse: return EllipseDistance(ToLocal(shape, p), shape.radii);
        case Shape::Kind::RoundedRect: return RoundedBoxDistance(ToLocal(shape, p), shape.radii, shape.corner);
        case Shape::Kind::Polygon: return PolygonDistance(shape.points, p);
    }
    // A value far outside any edge, so an unknown kind paints nothing.
    return 1e9f;
}

RgbaImage Rasterise(const ArtSprite& sprite) {
    if (sprite.shapes.empty()) return PlaceholderImage(sprite.width, sprite.height);
    std::vector<Premul> canvas(static_cast<std::size_t>(sprite.width) * sprite.height);
    for (const Shape& shape : sprite.shapes) PaintShape(shape, canvas, sprite.width, sprite.height);
    RgbaImage image(sprite.width, sprite.height);
    for (std::size_t i = 0; i < canvas.size(); ++i) {
        const Premul& c = canvas[i];
        std::uint8_t* out = &image.pixels[i * 4];
        // Undoes the premultiplication for the straight-alpha image. Untouched pixels have alpha 0
        // and become transparent black instead of dividing by zero.
        const float inv = c.a > 0.0f ? 1.0f / c.a : 0.0f;
        out[0] = ToByte(c.r * inv);
        out[1] = ToByte(c.g * inv);
        out[2] = ToByte(c.b * inv);
        out[3] = ToByte(c.a);
    }
    return image;
}

RgbaImage PlaceholderImage(int width, int height) {
    RgbaImage image(width, height);
    // About four cells along the shorter side, but at least 4 pixels each: a 64 x 32 image gets
    // cells of 8.
    const int cell = std::max(4, std::min(width, height) / 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool frame = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            const bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            std::uint8_t* p = image.At(x, y);
            p[0] = frame ? 255 : (magenta ? 255 : 40);
            p[1] = frame ? 255 : (magenta ? 0 : 40);
            p[2] = frame ? 255 : (magenta ? 255 : 40);
            p[3] = 255;
        }
    }
    return image;
}

RgbaImage Silhouette(const RgbaImage& image) {
    RgbaImage out = image;
    for (std::size_t i = 0; i < out.pixels.size(); i += 4) out.pixels[i] = out.pixels[i + 1] = out.pixels[i + 2] = 255;
    return out;
}

}  // namespace eng::render
