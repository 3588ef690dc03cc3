/*
 * Turns the pointer's place along a track into a number and shows that number through the anchors
 * of fill and handle; changes by drag, code or range all pass through SetValueQuietly, which
 * rounds, clamps and redraws.
 */
#include "platform/ui/slider.h"

namespace tupsanor {

REGISTER_TYPE(Slider, Control);
void Slider::Describe(Type<Slider>& type) {
  type.Field("value", &Slider::value_).Field("min", &Slider::min_).Field("max", &Slider::max_);
  type.Field("whole", &Slider::whole).Field("fill", &Slider::fill).Field("handle", &Slider::handle);
  type.Field("onChange", &Slider::onChange).Method("SetValue", &Slider::SetValue);
}

void Slider::Wake() { SetValueQuietly(value_); }

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueQuietly(value);
  // Compared after clamping, so dragging on past an end raises nothing more.
  if (value_ != before) onChange.Raise(value_);
}

void Slider::SetValueQuietly(float value) {
  if (whole) value = std::nearbyint(value);
  value_ = std::max(min_, std::min(value, max_));
  Show();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::Show() {
  // An empty range shows as 0 instead of dividing by zero.
  const float at = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (fill) fill->SetAnchors({{0, 0}, {at, 1}});
  if (handle) handle->SetAnchors(Anchor::At({at, 0.5f}));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Ref<Rect> track = (handle ? handle->object()->Parent() : object())->Get<Rect>();
  const Bounds box = track->Box();
  if (!Interactable() || box.Size().x <= 0) return;
  // Box coordinates are about the pivot, hence the subtraction: on a box from -100 to 100, x = 50
  // gives 0.75.
  SetValue(Lerp(min_, max_, (track->ToLocal(event.world).x - box.min.x) / box.Size().x));
}

}  // namespace tupsanor
