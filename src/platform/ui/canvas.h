// Canvas: draws the graphics on and below its object, in tree order, at one place of the drawing
// order. CanvasGroup: fades, locks or lets the pointer through a node and all below it.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/sorting.h"
#include "platform/ui/rect.h"

namespace tupsanor {

// The outermost canvas covers the camera's view and is 800 units wide. One inside another is an
// ordinary node with a sorting of its own; SortingLayer::Overlay draws last. Sprites below a canvas
// move with it and sort by themselves; one world unit of theirs is one canvas unit.
class Canvas final : public Behaviour, public Drawable {
 public:
  static constexpr float kWidth = 800;
  static void Describe(Type<Canvas>& type);
  Canvas() { sortingLayer = SortingLayer::UI; }

  Ref<Camera> camera;  // the main one stands in for one that does not draw
  bool world = false;  // a gauge on a unit: stays with its object and never takes the pointer

  Ref<Rect> rect() const { return Rect::Of(*object()); }
  Vec2 Size() const { return rect()->Size(); }
  View GetView() const;
  // The object of the topmost graphic of this canvas that takes the pointer at that point.
  Object* HitAt(Vec2 worldPoint) const;
  static Object* TopHitAt(Vec2 worldPoint);
  // Brings every canvas up to date with its camera.
  static void FollowCameras();

  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(Painter& painter) override;

 private:
  int place_ = -1;
};

class CanvasGroup final : public Behaviour {
 public:
  static void Describe(Type<CanvasGroup>& type);
  // The settings of all groups on and above the object together.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
  };
  static Effect EffectOn(const Object* object);

  bool interactable = true;
  bool blocks = true;  // when false, or at alpha 0, the pointer passes through

  float Alpha() const { return alpha_; }
  // Coming out of alpha 0 shows its controls anew.
  void SetAlpha(float alpha);

  void OnCreated() override;

 private:
  float alpha_ = 1;
};

}  // namespace tupsanor
