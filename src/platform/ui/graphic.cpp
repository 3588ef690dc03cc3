/*
 * Enters graphics and masks in their node's Rect on creation, where the canvas's walks find them,
 * and computes the outline of a rounded box.
 */
#include "platform/ui/graphic.h"

#include "platform/assets/type.h"

namespace tupsanor {

REGISTER_TYPE(Graphic, Visual);
void Graphic::Describe(Type<Graphic>& type) { type.Field("blocks", &Graphic::blocks); }

void Graphic::OnCreated() {
  rect_ = &Rect::Require(*object());
  // Graphics of one node are drawn in this order, so one created later covers the earlier ones.
  rect_->parts.graphics.push_back(this);
  rect_->ContentChanged();
}

std::vector<Vec2> RoundedOutline(const Bounds& box, float radius, float radiusInPixels) {
  radius = std::max(std::min({radius, box.Size().x / 2, box.Size().y / 2}), 0.f);
  // Steps per corner: a radius of 16 pixels gives 4 * 1.5 = 6, hence 7 points a corner and 28 in
  // all.
  const int steps = std::clamp(ToInt(std::sqrt(radiusInPixels) * 1.5f), 2, 16);
  const Bounds hubs = Insets{radius, radius, radius, radius}.Inside(box);
  std::vector<Vec2> points;
  points.reserve(4 * (steps + 1));
  float start = 0;
  // The centres of the corner arcs, from the top right anticlockwise. The straight sides arise
  // between the end of one arc and the start of the next.
  for (Vec2 hub : {hubs.max, Vec2{hubs.min.x, hubs.max.y}, hubs.min, {hubs.max.x, hubs.min.y}}) {
    for (int i = 0; i <= steps; ++i)
      points.push_back(hub + Direction(start + 90.f * i / steps) * radius);
    start += 90;
  }
  return points;
}

REGISTER_TYPE(Mask, Behaviour);
void Mask::Describe(Type<Mask>& type) { type.Field("radius", &Mask::radius); }

void Mask::OnCreated() { Rect::Require(*object()).parts.mask = this; }

}  // namespace tupsanor
