// Graphic: the base of what a canvas draws in a node's box. Mask: cuts off what lies outside one.
#pragma once

#include "platform/render/visual.h"
#include "platform/ui/rect.h"

namespace tupsanor {

class Painter;

class Graphic : public Visual {
 public:
  static void Describe(Type<Graphic>& type);

  bool blocks = true;  // takes the pointer, even when transparent

  // Written by the control that this is the face of.
  Color stateTint;
  const Sprite* stateSprite = nullptr;

  Ref<Rect> rect() const { return rect_; }
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;
  // `tint` is its colour with everything that fades or tints it.
  virtual void Draw(Painter& painter, const Bounds& box, Color tint) const = 0;

  void OnCreated() override;

 private:
  Rect* rect_ = nullptr;
};

// The corners of a box rounded off, anticlockwise, in steps fine enough for that many pixels.
std::vector<Vec2> RoundedOutline(const Bounds& box, float radius, float radiusInPixels);

// What is below this node is drawn, and takes the pointer, only inside its box.
class Mask final : public Behaviour {
 public:
  static void Describe(Type<Mask>& type);
  float radius = 0;  // of the corners

  void OnCreated() override;
};

}  // namespace tupsanor
