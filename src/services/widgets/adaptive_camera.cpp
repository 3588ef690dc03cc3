#include "services/widgets/adaptive_camera.h"

#include "platform/platform.h"
#include "platform/render/camera.h"

namespace tupsanor {

REGISTER_TYPE(AdaptiveCamera, Behaviour);
void AdaptiveCamera::Describe(Type<AdaptiveCamera>& type) {
  type.Field("baseOrthographicSize", &AdaptiveCamera::baseOrthographicSize);
  type.Field("minOrthographicSize", &AdaptiveCamera::minOrthographicSize);
  type.Field("minVisibleHeight", &AdaptiveCamera::minVisibleHeight);
  type.Field("minVisibleWidth", &AdaptiveCamera::minVisibleWidth);
  type.Field("allowHorizontalCropWhenMinHeight", &AdaptiveCamera::allowHorizontalCropWhenMinHeight);
}

void AdaptiveCamera::Start() {
  cam = Get<Camera>();
  targetWidth = baseOrthographicSize * 1.7777778f * 2;
  FitToScreen();
}

void AdaptiveCamera::Update() {
  if (cam->Aspect() != currentAspectRatio) FitToScreen();
}

void AdaptiveCamera::FitToScreen() {
  const float aspect = currentAspectRatio = cam->Aspect();
  calculatedHeight = targetWidth / (aspect * 2);
  const float visibleHeight = calculatedHeight * 2;
  const bool tooLow = minVisibleHeight > visibleHeight;
  isUsingMinSize =
      tooLow ? allowHorizontalCropWhenMinHeight : minVisibleWidth > aspect * visibleHeight;

  if (tooLow && !isUsingMinSize) {
    const float raised = calculatedHeight * (minVisibleHeight / visibleHeight);
    cam->orthographicSize = std::max(raised, minOrthographicSize);
  } else if (tooLow) {
    cam->orthographicSize = minVisibleHeight * 0.5f;
  } else {
    cam->orthographicSize = isUsingMinSize ? minVisibleWidth / (aspect * 2) : calculatedHeight;
  }
}

Bounds AdaptiveCamera::GetVisibleWorldRect() const { return Get<Camera>()->GetView().Visible(); }

}  // namespace tupsanor
