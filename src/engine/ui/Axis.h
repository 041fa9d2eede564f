#pragma once
// Layout works one axis at a time: 0 is x (left to right), 1 is y (bottom to top).
#include "engine/core/Math.h"

namespace eng::ui {

inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;

constexpr float AxisOf(Vec2 v, int axis) { return axis == kAxisX ? v.x : v.y; }
constexpr void SetAxis(Vec2& v, int axis, float value) { (axis == kAxisX ? v.x : v.y) = value; }
constexpr float MinOf(const Rect& r, int axis) { return axis == kAxisX ? r.x : r.y; }
constexpr float SizeOf(const Rect& r, int axis) { return axis == kAxisX ? r.width : r.height; }

}  // namespace eng::ui
