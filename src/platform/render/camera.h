// Camera: where the scene is seen from. View: the mapping between the world and the screen.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

// Screen points are pixels from the bottom left corner.
struct View {
  // The main camera's; without one, that of a default camera at the origin.
  static View Current();

  Vec2 centre;
  float halfHeight = 1;  // in world units
  Vec2 screen{1, 1};

  float PixelsPerUnit() const { return screen.y / (2 * halfHeight); }
  Bounds Visible() const { return Bounds::Around(centre, screen / PixelsPerUnit()); }
  Vec2 ScreenToWorld(Vec2 point) const { return centre + (point - screen / 2) / PixelsPerUnit(); }
  Vec2 WorldToScreen(Vec2 point) const { return screen / 2 + (point - centre) * PixelsPerUnit(); }
};

class Camera final : public Behaviour {
 public:
  static constexpr float kDefaultSize = 5.4f;

  static void Describe(Type<Camera>& type);
  // The live camera marked `main` that was enabled first. It alone draws, canvases included.
  static Ref<Camera> Main();

  float orthographicSize = kDefaultSize;  // half the visible height
  Color background = kBlack;
  bool main = true;

  View GetView() const;
  float Aspect() const;
  Vec2 ScreenToWorld(Vec2 point) const { return GetView().ScreenToWorld(point); }
  Vec2 WorldToScreen(Vec2 point) const { return GetView().WorldToScreen(point); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tupsanor
