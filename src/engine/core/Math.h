/*
 * Gives the arithmetic for 2D and 3D points and for rectangles as small float structs that are
 * passed and returned by value. The plain operators build a new value, while the compound ones
 * change the left side and return it. Equality compares the components exactly, with no tolerance,
 * so results of different calculations may differ in the last bit. Nothing here checks its
 * arguments for NaN or infinity.
 */
#pragma once
// Small value types for positions, directions and rectangles. World units are
// the camera's units (an orthographic size of 5 shows 10 units vertically).
#include <cmath>

namespace eng {

inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is used as it comes; zero gives infinities or NaN, unlike Normalized.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; compare it with a squared distance, so 25 for a reach of 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    // The zero vector stays zero instead of becoming NaN.
    Vec2 Normalized() const {
        const float len = Length();
        // Lengths up to 1e-5 count as zero, so a tiny vector loses its direction: (3, 4) gives
        // (0.6, 0.8), but (0.000005, 0) gives (0, 0).
        return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vec2 never turns into a Vec3 at z = 0 unnoticed.
    constexpr explicit Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Counter-clockwise rotation by `degrees` about the view axis.
inline Vec2 RotateDegrees(Vec2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    // (1, 0) turned by 90 degrees gives about (0, 1).
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Axis-aligned rectangle given by its minimum corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The maximum edges are excluded, so a point on the border of two adjoining rectangles belongs
    // to one of them, and a zero-sized rectangle contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    // The part both rectangles cover; empty (zero size) where they do not meet.
    constexpr Rect Overlap(const Rect& o) const {
        const float lx = x > o.x ? x : o.x;
        const float ly = y > o.y ? y : o.y;
        const float hx = xMax() < o.xMax() ? xMax() : o.xMax();
        const float hy = yMax() < o.yMax() ? yMax() : o.yMax();
        // {0, 0, 4, 4} and {2, 3, 4, 4} give {2, 3, 2, 1}. Each axis is cut to zero by itself, so
        // rectangles apart only in x keep a height.
        return {lx, ly, hx > lx ? hx - lx : 0.0f, hy > ly ? hy - ly : 0.0f};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Needs lo <= hi.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// t is not clamped: Lerp(10, 20, 1.5) is 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace eng
