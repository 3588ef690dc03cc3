// Slider: a control that picks a number by dragging a handle from left to right.
#pragma once

#include "platform/ui/control.h"

namespace tupsanor {

class Slider final : public Control, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);

  BindableEvent<float> onChange;  // on a real change, by the player or by code
  // Children of the track: the fill stretches from its left end to the handle.
  Ref<Rect> fill;
  Ref<Rect> handle;
  bool whole = false;  // whole numbers only

  float Value() const { return value_; }
  int WholeValue() const { return RoundToInt(value_); }
  // Clamped to the range.
  void SetValue(float value);
  void SetValueQuietly(float value);
  float Min() const { return min_; }
  float Max() const { return max_; }
  // The value follows, and reports when that changes it.
  void SetRange(float min, float max);
  void SetMax(float max) { SetRange(min_, max); }

  void Wake() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

 private:
  void Show();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace tupsanor
