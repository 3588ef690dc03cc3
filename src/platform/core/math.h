// Vectors, colours, rectangles and 2D transforms, all in single precision.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tupsanor {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr int kIntMax = std::numeric_limits<int>::max();

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  // Component by component, neither a dot nor a cross product: (2, 3) * (4, 5) is (8, 15).
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
  constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
  friend constexpr Vec2 operator*(float f, Vec2 v) { return v * f; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float f) { return *this = *this * f; }

  float Length() const { return std::sqrt(x * x + y * y); }
  // The unit vector, or zero when there is no direction to speak of.
  Vec2 Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Vec2{};
  }
  // Degrees anticlockwise from the x axis.
  float Angle() const { return std::atan2(y, x) * kRadToDeg; }
};

// The inverse of Vec2::Angle for unit vectors: 90 gives (0, 1), but for rounding.
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
  // Multiplies channel by channel, alpha included, so white leaves the other colour as it is.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Takes 0xRRGGBB and makes it opaque. 0xFF8000 gives r = 255 / 255 = 1, g = 128 / 255, about
  // 0.502, and b = 0.
  static constexpr Color Rgb(unsigned rgb) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, 1};
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }
// Goes on past both ends: from 10 to 20, a t of 1.5 gives 25, where Lerp stops at 20.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// Eases in and out, with no slope at either end: 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 stays
// 0.5.
constexpr float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  // Lands on the target instead of passing it. From (0, 0) to (3, 4) the distance is 5, so a step
  // of 1 gives (0.6, 0.8). The test for zero keeps a negative step from dividing by zero when both
  // points are the same.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

// Truncates, saturating where a plain cast would be undefined.
inline int ToInt(float value) {
  // Comparisons with NaN are false, so clamp would pass it on to the cast.
  if (std::isnan(value)) return 0;
  // Clamped as double, because float cannot hold kIntMax: it would round up to 2147483648, which
  // no longer fits an int.
  return static_cast<int>(std::clamp<double>(value, -kIntMax - 1, kIntMax));
}
// Rounds half to even.
inline int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }

// An axis-aligned box.
struct Bounds {
  Vec2 min, max;

  static constexpr Bounds Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2, centre + size / 2};
  }
  bool operator==(const Bounds&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool Contains(Vec2 p) const {
    // The edges belong to the box, so two neighbouring boxes both contain a point on their common
    // edge.
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(const Bounds& o) const {
    // Boxes that merely touch overlap as well, in keeping with Contains.
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

// A displacement, a turn in degrees and a stretch.
struct Pose {
  Vec2 pos;
  float rot = 0;
  Vec2 scale{1, 1};

  bool operator==(const Pose&) const = default;
};

// Maps a local point p to origin + p.x * xAxis + p.y * yAxis.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  static Affine From(const Pose& pose) {
    // Without a turn the axis is known, which spares the sine and cosine.
    const Vec2 d = pose.rot == 0 ? Vec2{1, 0} : Direction(pose.rot);
    // The y axis is the x axis turned by a quarter, (x, y) to (-y, x), before each is stretched. A
    // turn of 90 with scale (2, 3) gives the axes (0, 2) and (-3, 0).
    return {d * pose.scale.x, Vec2{-d.y, d.x} * pose.scale.y, pose.pos};
  }
  // For offsets and directions, which the origin must not shift; Point is for places.
  constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  // Applies `inner` first, so a world transform is the parent's times the local one. The order
  // matters as soon as there is a turn or an uneven stretch.
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  // A collapsed transform sends every point to the local origin.
  constexpr Vec2 InversePoint(Vec2 p) const {
    const float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (det == 0) return {};
    p -= origin;
    // Solves for the two axis factors by Cramer's rule. With axes (2, 0) and (0, 4) and origin (1,
    // 1), det is 8; the point (5, 9) becomes (4, 8), then (16, 16) / 8 = (2, 2).
    return Vec2{p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y} / det;
  }
};

}  // namespace tupsanor
