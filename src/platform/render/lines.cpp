/*
 * A ribbon turns a row of points into a strip of quads, two vertices to a point, and hands it to
 * the painter. LineRenderer draws points it is given, while TrailRenderer records its own
 * positions in LateUpdate, newest first, and drops them as they age.
 */
#include "platform/render/lines.h"

#include "platform/assets/type.h"
#include "platform/core/time.h"
#include "platform/render/painter.h"

namespace tupsanor {

REGISTER_TYPE(Ribbon, Visual);
void Ribbon::Describe(Type<Ribbon>& type) {
  DescribeSorting(type);
  type.Field("width", &Ribbon::width)
      .Field("endWidth", &Ribbon::endWidth)
      .Field("endTint", &Ribbon::endTint)
      .Field("additive", &Ribbon::additive);
}

void Ribbon::DrawThrough(Painter& painter, std::span<const Vec2> points) const {
  const int count = Count(points);
  float length = 0;
  for (int i = 1; i < count; ++i) length += Distance(points[i - 1], points[i]);
  // Fewer than two points, or points that all coincide, would make the division by length below
  // fail.
  if (length <= 0) return;

  // Kept between calls to reuse their memory, so two calls must not overlap.
  static std::vector<Vertex> vertices;
  static std::vector<int> indices;
  vertices.clear();
  indices.clear();
  float travelled = 0;
  for (int i = 0; i < count; ++i) {
    // Inner points take the direction between their two neighbours, which joins the quads without
    // gaps; the ends use their single segment.
    const Vec2 before = points[std::max(i - 1, 0)];
    const Vec2 along = (points[std::min(i + 1, count - 1)] - before).Normalized();
    travelled += Distance(before, points[i]);
    const float t = travelled / length;
    // A negative endWidth means the same width throughout.
    const Vec2 side =
        Vec2{-along.y, along.x} * (endWidth < 0 ? width : Lerp(width, endWidth, t)) / 2;
    const Color tint = color * clipTint * Lerp(kWhite, endTint, t);
    // A plain ribbon takes its cross-section from the middle of the soft dot.
    const float u = sprite ? t : 0.5f;
    vertices.push_back({points[i] - side, {u, 0}, tint});
    vertices.push_back({points[i] + side, {u, 1}, tint});
    if (i == 0) continue;
    // Joins this point's pair to the previous one: for i = 1 the triangles are 0, 2, 3 and 0, 3,
    // 1.
    for (const int corner : {-2, 0, 1, -2, 1, -1}) indices.push_back(2 * i + corner);
  }
  const float scale = sprite ? std::max(width, endWidth) / sprite->size.y : 0;
  painter.Triangles({.sprite = sprite, .scale = scale, .additive = additive, .soft = true},
                    vertices, indices);
}

REGISTER_TYPE(LineRenderer, Ribbon);
void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Field("points", &LineRenderer::points).Field("worldSpace", &LineRenderer::worldSpace);
}

void LineRenderer::Draw(Painter& painter) {
  if (!worldSpace) painter.SetTransform(object()->Transform());
  DrawThrough(painter, points);
}

REGISTER_TYPE(TrailRenderer, Ribbon);
void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Field("time", &TrailRenderer::time).Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::Clear() {
  points_.clear();
  times_.clear();
}

void TrailRenderer::LateUpdate() {
  constexpr float kShortestSegment = 0.02f;
  // The oldest point is at the back, so the loop can stop at the first one young enough. Both
  // lists change together to stay in step.
  while (!times_.empty() && Time::Now() - times_.back() > time) {
    points_.pop_back();
    times_.pop_back();
  }
  // An object at rest adds no points, so its trail shortens as the old ones expire.
  if (!points_.empty() && Distance(points_.front(), Position()) < kShortestSegment) return;
  points_.insert(points_.begin(), Position());
  times_.insert(times_.begin(), Time::Now());
}

void TrailRenderer::Draw(Painter& painter) { DrawThrough(painter, points_); }

}  // namespace tupsanor
