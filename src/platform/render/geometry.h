// Small pieces of plane geometry that drawing needs.
#pragma once

#include <array>

#include "platform/core/math.h"

namespace tupsanor {

// Twice the signed area of the triangle that the two vectors span.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Anticlockwise from the bottom left.
constexpr std::array<Vec2, 4> CornersOf(const Bounds& box) {
  return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

// The upright box around a transformed one.
inline Bounds Enclose(const Affine& transform, const Bounds& box) {
  const Vec2 x = transform.xAxis * box.Size().x, y = transform.yAxis * box.Size().y;
  return Bounds::Around(transform.Point(box.Centre()),
                        {std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)});
}

}  // namespace tupsanor
