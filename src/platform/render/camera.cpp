/*
 * Enabled cameras queue in the order they were enabled, and the first one still marked main
 * supplies the current view. With none, the view falls back to the origin at the default size.
 */
#include "platform/render/camera.h"

#include "platform/assets/type.h"
#include "platform/system/screen.h"

namespace tupsanor {
namespace {

std::vector<Camera*> liveCameras;

}  // namespace

View View::Current() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->GetView() : View{{}, Camera::kDefaultSize, Screen::Size()};
}

REGISTER_TYPE(Camera, Behaviour);
void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographicSize", &Camera::orthographicSize)
      .Field("background", &Camera::background)
      .Field("main", &Camera::main);
}

Ref<Camera> Camera::Main() {
  const auto found = std::ranges::find_if(liveCameras, &Camera::main);
  return found == liveCameras.end() ? nullptr : *found;
}

View Camera::GetView() const {
  // The floor of 0.001 keeps PixelsPerUnit from dividing by zero when the size is zero or
  // negative.
  return {Position(), std::max(orthographicSize, 0.001f), Screen::Size()};
}

float Camera::Aspect() const { return Screen::Aspect(); }

void Camera::OnEnable() { liveCameras.push_back(this); }
void Camera::OnDisable() { std::erase(liveCameras, this); }

}  // namespace tupsanor
