// SpriteRenderer: a picture in the world. SpriteMask: a box that cuts the pictures which ask for
// it.
#pragma once

#include "platform/render/sorting.h"
#include "platform/render/visual.h"

namespace tupsanor {

enum class MaskInteraction { None, VisibleInside, VisibleOutside };
constexpr std::string_view EnumNames(MaskInteraction) {
  return "None VisibleInside VisibleOutside";
}

class SpriteRenderer final : public Visual, public Drawable {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  float flash = 0;  // how far towards white, from 0 to 1
  bool flipX = false;
  bool flipY = false;
  bool additive = false;  // adds its light to what is behind it
  MaskInteraction maskInteraction = MaskInteraction::None;

  // The box around the picture in the world, before any clip moves it.
  Bounds WorldBounds() const;

  void Draw(Painter& painter) override;
};

// A renderer obeys the nearest mask: the one below its closest ancestor that has any. So each unit
// carries its own, and a mask never cuts a neighbour.
class SpriteMask final : public Behaviour {
 public:
  static void Describe(Type<SpriteMask>& type);

  // In the object's own units.
  Vec2 size{1, 1};
  Vec2 offset;
  // It applies to orders above the back one, up to the front one. In a group, the group's counts.
  int backSortingOrder = -kIntMax;
  int frontSortingOrder = kIntMax;
};

}  // namespace tupsanor
