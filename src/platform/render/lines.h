// Ribbons: a line through given points, and the trail that a moving object leaves.
#pragma once

#include <span>
#include <vector>

#include "platform/render/sorting.h"
#include "platform/render/visual.h"

namespace tupsanor {

// A band whose width and tint run from its start to its end. The sprite, if there is one, is
// stretched along it with its left edge at the start; without one it is plain, with soft edges.
class Ribbon : public Visual, public Drawable {
 public:
  static void Describe(Type<Ribbon>& type);

  float width = 0.1f;   // in world units
  float endWidth = -1;  // negative: the same all along
  Color endTint;        // multiplies the colour at the end
  bool additive = false;

 protected:
  void DrawThrough(Painter& painter, std::span<const Vec2> worldPoints) const;
};

class LineRenderer final : public Ribbon {
 public:
  static void Describe(Type<LineRenderer>& type);

  std::vector<Vec2> points;
  bool worldSpace = true;

  void Draw(Painter& painter) override;
};

// It starts at the object and ends where that was `time` seconds ago. Disabling clears it.
class TrailRenderer final : public Ribbon {
 public:
  static void Describe(Type<TrailRenderer>& type);

  float time = 0.3f;

  void Clear();
  // Newest first.
  const std::vector<Vec2>& Points() const { return points_; }

  void LateUpdate() override;
  void OnDisable() override { Clear(); }
  void Draw(Painter& painter) override;

 private:
  std::vector<Vec2> points_;
  std::vector<float> times_;
};

}  // namespace tupsanor
