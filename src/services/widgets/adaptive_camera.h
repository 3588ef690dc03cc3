// AdaptiveCamera: fits the camera on its object to the shape of the screen.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Camera;

// Sizes are half the height of the view, in world units.
class AdaptiveCamera final : public Behaviour {
 public:
  static void Describe(Type<AdaptiveCamera>& type);

  float baseOrthographicSize = 5;  // at 16:9
  float minOrthographicSize = 5.5f;
  float minVisibleHeight = 9;
  float minVisibleWidth = 16;
  bool allowHorizontalCropWhenMinHeight = false;

  float currentAspectRatio = 0;
  float calculatedHeight = 0;  // the size that shows exactly targetWidth
  bool isUsingMinSize = false;
  Ref<Camera> cam;
  float targetWidth = 0;

  Bounds GetVisibleWorldRect() const;

  void Start() override;
  void Update() override;

 private:
  void FitToScreen();
};

}  // namespace tupsanor
